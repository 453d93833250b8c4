// RestoreUncovered and CopyFrame of Resample.h: rectangle copies for sprites moving over a
// background.
#include <cstdint>
#include <cstdlib>

#include "gfx/Resample.h"

namespace {

void CopySame(plat::Canvas& dest, plat::Canvas& source, const plat::Rect& r) {
    if (!r.IsEmpty()) dest.CopyRect(r, source, r);
}

}  // namespace

void RestoreUncovered(plat::Canvas& dest, plat::Canvas& background, const plat::Rect& old,
                      int newLeft, int newTop) {
    // In 64 bits: a far jump must not wrap around into a small move.
    const int64_t dx = int64_t{newLeft} - old.Left, dy = int64_t{newTop} - old.Top;
    if (std::llabs(dx) >= old.Width() || std::llabs(dy) >= old.Height()) {
        CopySame(dest, background, old);
        return;
    }
    // The rectangles overlap, so dx and dy are smaller than the rectangle's sides.
    const int ix = static_cast<int>(dx), iy = static_cast<int>(dy);
    const plat::Rect horizontal = iy >= 0 ? plat::Rect{old.Left, old.Top, old.Right, old.Top + iy}
                                          : plat::Rect{old.Left, old.Bottom + iy, old.Right, old.Bottom};
    const int top = iy >= 0 ? old.Top + iy : old.Top;
    const int bottom = iy >= 0 ? old.Bottom : old.Bottom + iy;
    const plat::Rect vertical = ix >= 0 ? plat::Rect{old.Left, top, old.Left + ix, bottom}
                                        : plat::Rect{old.Right + ix, top, old.Right, bottom};
    if (ix != 0) CopySame(dest, background, vertical);
    if (iy != 0) CopySame(dest, background, horizontal);
}

void CopyFrame(plat::Canvas& dest, int x, int y, plat::Canvas& source, const plat::Rect& outer,
               const plat::Rect& hole) {
    const int shiftX = x - outer.Left, shiftY = y - outer.Top;
    // Each band is kept inside the outer rectangle, so a hole reaching past an edge of it never
    // makes a band copy more than the frame.
    auto copy = [&](const plat::Rect& band) {
        const plat::Rect r = band.Intersect(outer);
        if (!r.IsEmpty()) dest.CopyRect(r.Offset(shiftX, shiftY), source, r);
    };
    if (outer.Top < hole.Top) copy({outer.Left, outer.Top, outer.Right, hole.Top});
    if (hole.Bottom < outer.Bottom) copy({outer.Left, hole.Bottom, outer.Right, outer.Bottom});
    const int top = std::max(outer.Top, hole.Top), bottom = std::min(outer.Bottom, hole.Bottom);
    if (top >= bottom) return;
    if (hole.Left > outer.Left) copy({outer.Left, top, hole.Left, bottom});
    if (outer.Right > hole.Right) copy({hole.Right, top, outer.Right, bottom});
}
