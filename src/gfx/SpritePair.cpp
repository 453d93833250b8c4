// BuildSpriteFromPair and SetGreyPalette of CTransBitmap.h.
#include <algorithm>
#include <cstring>

#include "gfx/CTransBitmap.h"

namespace {

// Discards the content: height 0 first, so the format change converts nothing.
void Reshape(plat::Bitmap& b, plat::PixelFormat format, int width, int height) {
    b.SetHeight(0);
    b.SetPixelFormat(format);
    b.SetSize(width, height);
}

void BuildRow(const uint8_t* black, const uint8_t* white, uint8_t* colour, uint8_t* alpha, int width) {
    for (int x = 0; x < width; ++x, black += 3, white += 3, colour += 3) {
        if (std::memcmp(black, white, 3) == 0) {
            std::memcpy(colour, black, 3);
            alpha[x] = 255;
            continue;
        }
        // Only blue decides: over black it is alpha * blue, over white alpha * blue + 255 - alpha.
        const int k = black[0] + 255 - white[0];
        alpha[x] = static_cast<uint8_t>(std::min(k, 255));
        for (int c = 0; c < 3; ++c)
            colour[c] = k == 0 ? 0 : static_cast<uint8_t>(std::min(255, black[c] * 255 / k));
    }
}

}  // namespace

void SetGreyPalette(plat::Bitmap& bitmap) {
    for (int i = 0; i < 256; ++i) bitmap.Palette()[i] = plat::MakeColour(i, i, i);
}

bool BuildSpriteFromPair(const plat::Bitmap& overBlack, const plat::Bitmap& overWhite,
                         plat::Bitmap& colour, plat::Bitmap& alpha) {
    if (overBlack.Width() != overWhite.Width() || overBlack.Height() != overWhite.Height()) return false;
    if (overBlack.Format() != plat::PixelFormat::Bgr24 || overWhite.Format() != plat::PixelFormat::Bgr24)
        return false;
    // A result that is also an input would be wiped before it is read: work from copies then.
    const bool aliased = &colour == &overBlack || &colour == &overWhite || &alpha == &overBlack ||
                         &alpha == &overWhite;
    plat::Bitmap blackCopy, whiteCopy;
    if (aliased) {
        blackCopy.Assign(overBlack);
        whiteCopy.Assign(overWhite);
    }
    const plat::Bitmap& black = aliased ? blackCopy : overBlack;
    const plat::Bitmap& white = aliased ? whiteCopy : overWhite;

    const int w = black.Width(), h = black.Height();
    Reshape(colour, plat::PixelFormat::Bgr24, w, h);
    Reshape(alpha, plat::PixelFormat::Grey8, w, h);
    SetGreyPalette(alpha);
    for (int y = 0; y < h; ++y) BuildRow(black.ScanLine(y), white.ScanLine(y), colour.ScanLine(y), alpha.ScanLine(y), w);
    return true;
}
