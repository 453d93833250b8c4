// JPEG decoding and encoding over libjpeg-turbo, and CJpegImage, a picture kept compressed in
// memory. A missing, damaged or truncated file is a failure returned to the caller: the library's
// fatal errors and its warnings are caught, never ending the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

// Decodes to a 24-bit bitmap at the picture's own size (grey pictures become 24-bit grey).
// On failure returns false, leaves `out` exactly as it was and, if asked, says why in `error`.
bool DecodeJpegFile(const std::string& path, plat::Bitmap& out, std::string* error = nullptr);
bool DecodeJpeg(const uint8_t* data, size_t size, plat::Bitmap& out, std::string* error = nullptr);

// Baseline 3-component JPEG with 4:4:4 sampling and optimised Huffman tables; the same bitmap and
// quality (1..100, clamped) always give the same bytes. Empty result for an empty bitmap.
std::vector<uint8_t> EncodeJpeg(const plat::Bitmap& bitmap, int quality);

// A small picture held as JPEG bytes (the word catalogue keeps its card pictures this way).
class CJpegImage {
public:
    static constexpr int kQuality = 95;

    // Compresses a copy of the bitmap; false (and empty) if it is empty or cannot be compressed.
    bool Assign(const plat::Bitmap& bitmap);
    // Decodes into `out` (24-bit, the picture's size); false and `out` unchanged when empty.
    bool DecodeTo(plat::Bitmap& out) const;
    // Draws the picture at (x, y) with the canvas's copy mode; an empty image draws nothing.
    void Draw(plat::Canvas& canvas, int x, int y) const;
    void Clear();

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return bytes_.empty(); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    int width_ = 0;
    int height_ = 0;
};
