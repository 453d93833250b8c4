// Builds resource.pak from named pictures (the data-pack generator uses it). The same names
// and pictures always give the same bytes: entries are sorted by name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

class ResourcePackWriter {
public:
    // Stores the picture losslessly as 24-bit BGR (run-length coded where that is smaller) under name (ASCII or Windows-1250 bytes, 1 to 65535 of
    // them; anything else raises std::invalid_argument). A name added again is replaced.
    void Add(const std::string& name, const plat::Bitmap& bitmap);
    // Writes the pack through a temporary file renamed over path, so a failed save never leaves
    // a half-written pack. False if the file cannot be written.
    bool Save(const std::string& path);
    // The pack's bytes, as Save writes them.
    std::vector<uint8_t> Serialize() const;

private:
    struct SPicture {
        uint32_t Width = 0;
        uint32_t Height = 0;
        uint8_t Format = 3;         // raw BGR, or runs where they are smaller
        std::vector<uint8_t> Data;
    };
    std::map<std::string, SPicture> pictures_;
};
