// The inner loop of CTByteBitmap::DrawInColour: one clipped row of coverage blended in one colour
// into a 24- or 32-bit destination row. Kept apart so the fast paths can be proven bit-exact
// against the plain rule.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bytebitmap {

struct SBlendColour {
    int Blue, Green, Red;
    int Opacity1;  // opacity + 1, 1 .. 256
};

// A clipped block: Height rows of Width pixels, row starts Stride bytes apart.
struct SBlendRows {
    uint8_t* Dst;
    std::ptrdiff_t DstStride;
    const uint8_t* Coverage;
    std::ptrdiff_t CoverageStride;
    int Width;
    int Height;
};

// Every colour byte d of a pixel with coverage v becomes c + ((d - c) * w) / 256 with
// w = 256 - ((v * Opacity1) >> 8): w = 256 keeps d, w = 1 gives c, and the division truncates
// towards zero, i.e. towards the colour. The fourth byte of a 32-bit pixel is never written.
void BlendRows24(const SBlendRows& rows, const SBlendColour& colour);
void BlendRows32(const SBlendRows& rows, const SBlendColour& colour);

}  // namespace bytebitmap
