// The inner loop of CTByteBitmap::DrawInColour: one clipped row of coverage blended in one colour
// into a 24- or 32-bit destination row. Kept apart so the fast paths can be proven bit-exact
// against the plain rule.
#pragma once

#include <cstdint>

namespace bytebitmap {

struct SBlendColour {
    int Blue, Green, Red;
    int Opacity1;  // opacity + 1, 1 .. 256
};

// Every colour byte d of a pixel with coverage v becomes c + ((d - c) * w) / 256 with
// w = 256 - ((v * Opacity1) >> 8): w = 256 keeps d, w = 1 gives c, and the division truncates
// towards zero, i.e. towards the colour. The fourth byte of a 32-bit pixel is never written.
void BlendRow24(uint8_t* dst, const uint8_t* coverage, int count, const SBlendColour& colour);
void BlendRow32(uint8_t* dst, const uint8_t* coverage, int count, const SBlendColour& colour);

}  // namespace bytebitmap
