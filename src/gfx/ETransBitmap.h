// The sprite unit's exception: a numeric code with its fixed message text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

enum TransBitmapError : uint8_t {
    berrUnknown = 1,
    berrFileOpen = 2,
    berrFileCreate = 3,
    berrBroken = 4,
    berrUnknownType = 5,
    berrLoad = 6,
    berrSave = 7,
    berrSize = 8,
    berrRead = 9,
    berrWrite = 10,
    berrClose = 11,
    berrWidth = 12,
    berrHeight = 13,
    berrFormat = 14,
    berrEmpty = 15,
    berrBadIndex = 16,
    berrPixelFormat = 17,
    berrDifferentType = 18,
};

class ETransBitmap : public std::runtime_error {
public:
    // The message is the code's text, then ", Plik: " and the file name when it is not empty.
    ETransBitmap(uint8_t code, const std::string& fileName);
    explicit ETransBitmap(uint8_t code);

    uint8_t Code() const { return code_; }

    // The fixed text of a code; codes 0 and above 18 give the text of an unknown error.
    static std::string Text(uint8_t code);

private:
    uint8_t code_;
};
