// The blend rule over packed 24-bit rows, vectorised with AVX2 eight pixels at a time, for
// processors that have it. Same bytes as the portable rule.
#pragma once

#include <cstdint>

namespace gfx {

// out, background and colour are `count` pixels of 3 bytes, mask `count` bytes. out may be the
// background row itself; otherwise the rows must not overlap. opacity is 0..255.
void BlendRowAvx2(uint8_t* out, const uint8_t* background, const uint8_t* colour, const uint8_t* mask,
                  int count, int opacity);

}  // namespace gfx
