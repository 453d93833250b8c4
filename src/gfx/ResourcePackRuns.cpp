/*
 * Encodes BGR pixels as a stream of tokens and decodes them back with bounds checks. Each token is
 * a control byte followed by pixel bytes. A control below 0x80 is followed by control + 1 literal
 * pixels. A control of 0x80 or more is followed by one pixel that is repeated control - 0x80 + 2
 * times. EncodeRuns emits a run wherever at least two equal pixels start, and otherwise gathers
 * literals up to the next such pair.
 */
#include "gfx/ResourcePackRuns.h"

#include <cstring>

namespace resourcepack {

namespace {

// Literal counts 1 to 128 map to controls 0 to 127, and run counts 2 to 129 map to 0x80 to 0xFF,
// so every control byte value is used.
constexpr size_t kMaxLiteral = 128;
constexpr size_t kMaxRun = 129;

bool SamePixel(const uint8_t* a, const uint8_t* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

size_t RunLength(const uint8_t* bgr, size_t at, size_t pixels) {
    size_t n = 1;
    while (at + n < pixels && n < kMaxRun && SamePixel(bgr + 3 * at, bgr + 3 * (at + n))) ++n;
    return n;
}

}  // namespace

std::vector<uint8_t> EncodeRuns(const uint8_t* bgr, size_t pixels) {
    std::vector<uint8_t> out;
    size_t i = 0;
    while (i < pixels) {
        const size_t run = RunLength(bgr, i, pixels);
        if (run >= 2) {
            // A run of 5 equal pixels gives 0x83 followed by one pixel.
            out.push_back(static_cast<uint8_t>(0x80 + run - 2));
            out.insert(out.end(), bgr + 3 * i, bgr + 3 * i + 3);
            i += run;
            continue;
        }
        // Literals up to the next pair of equal pixels.
        size_t n = 1;
        while (i + n < pixels && n < kMaxLiteral && RunLength(bgr, i + n, pixels) < 2) ++n;
        out.push_back(static_cast<uint8_t>(n - 1));
        out.insert(out.end(), bgr + 3 * i, bgr + 3 * (i + n));
        i += n;
    }
    return out;
}

bool DecodeRuns(const uint8_t* data, size_t size, uint8_t* out, uint64_t pixels) {
    // Checked as it goes: one pass over a damaged stream never writes past the picture.
    uint64_t left = pixels;
    size_t pos = 0;
    while (pos < size) {
        const uint8_t control = data[pos++];
        const bool literal = control < 0x80;
        const uint64_t n = literal ? control + 1u : control - 0x80u + 2u;
        const size_t bytes = literal ? 3 * static_cast<size_t>(n) : 3;
        // pos never exceeds size, so size - pos cannot wrap. Checking n against left before
        // writing keeps out within the picture.
        if (size - pos < bytes || n > left) return false;
        if (literal) {
            std::memcpy(out, data + pos, bytes);
            out += bytes;
        } else {
            for (uint64_t k = 0; k < n; ++k, out += 3) std::memcpy(out, data + pos, 3);
        }
        pos += bytes;
        left -= n;
    }
    // A stream that stops short leaves left above 0 and fails.
    return left == 0;
}

}  // namespace resourcepack
