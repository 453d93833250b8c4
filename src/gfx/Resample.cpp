#include "gfx/Resample.h"

#include <cstring>

#include "gfx/PictureLimits.h"
#include "gfx/ResampleKernel.h"
#include "gfx/ResampleTables.h"

namespace {

void MakeBgr24(plat::Bitmap& b) {
    if (b.Format() != plat::PixelFormat::Bgr24) b.SetPixelFormat(plat::PixelFormat::Bgr24);
}

// Smooth interpolation, from half size (rounded up) to any enlargement; both sides >= 2.
void BilinearPass(plat::Bitmap& dest, const plat::Bitmap& src) {
    gfx::ResampleSeparable(dest, src, gfx::BilinearTaps(src.Width(), dest.Width()),
                           gfx::BilinearTaps(src.Height(), dest.Height()));
}

// The axis that shrinks is averaged by area, an axis that does not is interpolated.
gfx::AxisTaps TapsFor(int sourceSize, int destSize) {
    return destSize < sourceSize ? gfx::AreaTaps(sourceSize, destSize)
                                 : gfx::BilinearTaps(sourceSize, destSize);
}

}  // namespace

void ResampleBitmap(plat::Bitmap* dest, plat::Bitmap* src) {
    if (!dest || !src) return;
    MakeBgr24(*src);
    MakeBgr24(*dest);
    if (dest == src) return;  // same size: the picture is already itself
    const int sw = src->Width(), sh = src->Height();
    const int dw = dest->Width(), dh = dest->Height();
    if (dw < (sw + 1) / 2 || dh < (sh + 1) / 2) {
        ShrinkBitmapAverage(dest, src);
    } else if (dw >= 2 && dh >= 2 && sw >= 2 && sh >= 2) {
        BilinearPass(*dest, *src);
    } else if ((dw == 1 || dh == 1) && sw > dw && sh > dh) {
        ShrinkBitmapAverage(dest, src);
    }
}

void ShrinkBitmapAverage(plat::Bitmap* dest, plat::Bitmap* src) {
    if (!dest || !src) return;
    MakeBgr24(*src);
    MakeBgr24(*dest);
    if (dest == src) return;
    const int sw = src->Width(), sh = src->Height();
    const int dw = dest->Width(), dh = dest->Height();
    if (dw < 1 || dh < 1 || sw < 2 || sh < 2) return;
    if (dw >= sw && dh >= sh) {
        ResampleBitmap(dest, src);
        return;
    }
    // Both axes shrink: the plain area pass. One shrinks while the other does not: area on the
    // shrinking axis and interpolation on the other, rather than leaving the old picture there.
    gfx::ResampleSeparable(*dest, *src, TapsFor(sw, dw), TapsFor(sh, dh));
}

std::unique_ptr<plat::Bitmap> CreateBlankBitmap(int width, int height) {
    auto bitmap = std::make_unique<plat::Bitmap>();
    PrepareBitmap(*bitmap, width, height);
    return bitmap;
}

bool PrepareBitmap(plat::Bitmap& bitmap, int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    const bool allowed = gfx::IsPictureSizeAllowed(width, height);
    // Height 0 first: changing the format then converts no pixels and no old row survives.
    bitmap.SetHeight(0);
    bitmap.SetPixelFormat(plat::PixelFormat::Bgr24);
    if (!allowed) {
        bitmap.SetSize(0, 0);
        return false;
    }
    bitmap.SetSize(width, height);
    // New pixels take the canvas brush colour, which a caller may have changed; prepared is white.
    for (int y = 0; y < height && width > 0; ++y)
        std::memset(bitmap.ScanLine(y), 0xFF, static_cast<size_t>(width) * 3);
    return true;
}
