// Builders of the stored forms of byte bitmaps and fonts, for tests and fuzz seeds.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fixtures {

// Appends fields little-endian; each call returns the builder so a stored form reads as one chain,
// and the conversion operator lets a chain stand for a byte vector.
class Bytes {
public:
    Bytes& Tag(const char (&tag)[5]) { return Raw(std::string(tag, 4)); }
    Bytes& U8(int v) {
        data_.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& I16(int v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
    // Takes 64 bits so lengths such as 8388609 or -1 can be passed; only the low four bytes are
    // written, so -1 is stored as FF FF FF FF.
    Bytes& I32(int64_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<int>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& Raw(const std::string& s) {
        data_.insert(data_.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Raw(const std::vector<uint8_t>& v) {
        data_.insert(data_.end(), v.begin(), v.end());
        return *this;
    }
    Bytes& Raw(std::initializer_list<int> v) {
        for (int b : v) U8(b);
        return *this;
    }
    size_t Size() const { return data_.size(); }
    const std::vector<uint8_t>& Data() const { return data_; }
    operator const std::vector<uint8_t>&() const { return data_; }

private:
    std::vector<uint8_t> data_;
};

// No count precedes the pixel bytes, so the width and height alone say how many are meant.
inline std::vector<uint8_t> Tbb1(int width, int height, const std::vector<uint8_t>& pixels) {
    return Bytes().Tag("TBB1").I32(width).I32(height).Raw(pixels).Data();
}

inline std::vector<uint8_t> Tbbs(int width, int height, const std::vector<uint8_t>& packed) {
    return Bytes().Tag("TBBs").I32(width).I32(height).I32(static_cast<int64_t>(packed.size())).Raw(packed).Data();
}

// A full-coverage rectangle in the run-length form (runs of 127 where they fit).
inline std::vector<uint8_t> SolidTbbs(int width, int height) {
    // A byte with the top bit set is a run of its low 7 bits, and the next byte holds the count
    // minus 3, so runs cover 3 to 258 pixels. For example, 260 pixels give {0xFF, 255, 127, 127},
    // the last two as literals.
    std::vector<uint8_t> packed;
    int left = width * height;
    while (left > 0) {
        if (left >= 3) {
            const int run = left > 258 ? 258 : left;
            packed.push_back(0x80 | 127);
            packed.push_back(static_cast<uint8_t>(run - 3));
            left -= run;
        } else {
            packed.push_back(127);
            --left;
        }
    }
    return Tbbs(width, height, packed);
}

}  // namespace fixtures
