// Little-endian byte output for the file formats the generator writes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace assets {

// Appends to a growing byte vector, least significant byte first. Every multibyte value is built
// from U8 calls, so the order does not depend on the host.
class ByteWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    // The signed writers store two's complement bits, so -1 becomes FF FF as I16 and FF FF FF FF
    // as I32.
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    // Copies the characters as raw bytes, with no length and no terminator.
    void Tag(std::string_view tag) { bytes_.insert(bytes_.end(), tag.begin(), tag.end()); }
    void Bytes(const uint8_t* data, size_t size) { bytes_.insert(bytes_.end(), data, data + size); }
    void Bytes(const std::vector<uint8_t>& data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    // Overwrites four bytes written earlier (sizes and offsets known only later).
    void PatchU32(size_t at, uint32_t v) {
        // at + 4 must not exceed Size(), because the bytes are indexed without a check.
        for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    size_t Size() const { return bytes_.size(); }
    // Moving the vector out leaves the writer empty, so Take belongs at the very end.
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace assets
