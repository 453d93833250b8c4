/*
 * Draws letter-like coverage images. Each pixel's coverage comes from how far its centre lies from
 * a stroke around an ellipse, the bowl. Tall variants add a vertical stem at the left edge, and
 * the two strokes combine by maximum. CoverageMask copies such an image, row by row, into an 8-bit
 * picture.
 */
#include "GlyphPictures.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

// Coverage of a stroke of the given thickness at distance d from its centre line.
double Stroke(double d, double thickness) { return std::clamp(thickness / 2 - std::fabs(d) + 0.5, 0.0, 1.0); }

}  // namespace

CTByteBitmap LetterGlyph(int width, int lineHeight, int variant) {
    CTByteBitmap glyph;
    glyph.Resize(width, lineHeight);
    const double baseline = lineHeight * 0.8, capTop = baseline - lineHeight * 0.62;
    const double xHeightTop = baseline - lineHeight * 0.42, thickness = lineHeight / 9.0;
    // Variants not divisible by 3 get a stem. Odd tall variants also stretch the bowl up to the
    // cap line. So variant 1 is tall with a cap-high bowl, 2 is tall with an x-high bowl, and 3 is
    // a bowl alone.
    const bool tall = variant % 3 != 0;
    const double bowlTop = tall && variant % 2 ? capTop : xHeightTop;
    const double cx = width / 2.0, cy = (bowlTop + baseline) / 2.0;
    const double rx = width / 2.0 - thickness, ry = (baseline - bowlTop) / 2.0 - thickness / 2;
    for (int y = 0; y < lineHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double dx = (px - cx) / rx, dy = (py - cy) / ry;
            // The normalised radius minus 1, scaled by the smaller half-axis, roughly gives the
            // pixel distance from the ellipse's outline.
            double cover = Stroke((std::sqrt(dx * dx + dy * dy) - 1.0) * std::min(rx, ry), thickness);
            if (tall && py >= capTop && py <= baseline) cover = std::max(cover, Stroke(px - thickness, thickness));
            glyph.Pixels()[y * width + x] = static_cast<uint8_t>(std::lround(cover * 255));
        }
    }
    return glyph;
}

std::unique_ptr<plat::Bitmap> CoverageMask(const CTByteBitmap& glyph) {
    auto mask = std::make_unique<plat::Bitmap>(glyph.Width(), glyph.Height(), plat::PixelFormat::Grey8);
    for (int y = 0; y < glyph.Height(); ++y)
        std::copy_n(glyph.Pixels() + y * glyph.Width(), glyph.Width(), mask->ScanLine(y));
    return mask;
}

}  // namespace bench
