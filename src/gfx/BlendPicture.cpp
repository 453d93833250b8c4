// BlendPicture of CTransBitmap.h.
#include <algorithm>

#include "gfx/BlendRule.h"
#include "gfx/CTransBitmap.h"

namespace {

bool IsColourFormat(plat::PixelFormat f) {
    return f == plat::PixelFormat::Bgr24 || f == plat::PixelFormat::Bgrx32;
}

bool IsMaskFormat(plat::PixelFormat f) { return f == plat::PixelFormat::Grey8 || IsColourFormat(f); }

}  // namespace

void BlendPicture(plat::Bitmap* dest, int destX, int destY, const plat::Bitmap* picture,
                  const plat::Bitmap* mask, const plat::Rect& clip, plat::Bitmap* background,
                  int backgroundX, int backgroundY, int opacity) {
    // A dest or background with no format yet is given Bgr24 before any check, even when the call
    // then draws nothing.
    if (dest && dest->Format() == plat::PixelFormat::None) dest->SetPixelFormat(plat::PixelFormat::Bgr24);
    if (background && background->Format() == plat::PixelFormat::None)
        background->SetPixelFormat(plat::PixelFormat::Bgr24);
    if (!dest || !picture || !mask || !background) return;
    // The mask must match the picture's size exactly, or nothing is drawn.
    if (picture->Width() != mask->Width() || picture->Height() != mask->Height()) return;
    // Dest, background and picture must be 24- or 32-bit colour; the mask may also be 8-bit grey.
    if (!IsColourFormat(dest->Format()) || !IsColourFormat(background->Format()) ||
        !IsColourFormat(picture->Format()) || !IsMaskFormat(mask->Format()))
        return;

    // In 64 bits, so that offsets near the integer limits cannot wrap.
    const int64_t c0 = std::max({int64_t{0}, -int64_t{backgroundX}, -int64_t{destX}, int64_t{clip.Left}});
    // Columns c0 to c1 are picture columns that fall inside the picture, dest, background and clip
    // at once. Example: destX -10, picture width 100, dest width 50, large background, clip 0 to
    // 100. Then c0 is 10 and c1 is min(100, 60, ...) = 60, so 50 columns are drawn starting at
    // dest x 0.
    const int64_t c1 = std::min({int64_t{picture->Width()}, int64_t{dest->Width()} - destX,
                                 int64_t{background->Width()} - backgroundX, int64_t{clip.Right}});
    const int64_t r0 = std::max({int64_t{0}, -int64_t{backgroundY}, -int64_t{destY}, int64_t{clip.Top}});
    const int64_t r1 = std::min({int64_t{picture->Height()}, int64_t{dest->Height()} - destY,
                                 int64_t{background->Height()} - backgroundY, int64_t{clip.Bottom}});
    // When nothing overlaps, nothing is drawn.
    if (c0 >= c1 || r0 >= r1) return;

    const int db = dest->BytesPerPixel(), bb = background->BytesPerPixel();
    const int pb = picture->BytesPerPixel(), mb = mask->BytesPerPixel();
    const int count = static_cast<int>(c1 - c0);
    // The weight table is built once for this opacity and then used for every row.
    gfx::RowBlender blender(opacity);
    for (int64_t r = r0; r < r1; ++r) {
        // Each image's row pointer starts at column c0, stepped by that image's own bytes per
        // pixel.
        blender.Blend({dest->ScanLine(static_cast<int>(destY + r)) + (destX + c0) * db, db},
                      {background->ScanLine(static_cast<int>(backgroundY + r)) + (backgroundX + c0) * bb, bb},
                      {picture->ScanLine(static_cast<int>(r)) + c0 * pb, pb},
                      {mask->ScanLine(static_cast<int>(r)) + c0 * mb, mb}, count);
    }
}
