// Coverage images shaped like the letters of a comic face at the sizes the game's bitmap font uses:
// soft-edged round bowls and stems between the cap line and the baseline of a line of
// `lineHeight` rows, blank above and below as stored glyphs are.
#pragma once

#include <memory>

#include "gfx/CTByteBitmap.h"
#include "platform/Bitmap.h"

namespace bench {

CTByteBitmap LetterGlyph(int width, int lineHeight, int variant);
// The same coverage as an 8-bit picture, for pixman's a8 masks.
std::unique_ptr<plat::Bitmap> CoverageMask(const CTByteBitmap& glyph);

}  // namespace bench
