/*
 * Turns a pair of JPEG renderings into a colour and alpha sprite and lays it over a background
 * into a 24-bit Composite. LoadFromJpegPair turns the ETransBitmap thrown by LoadPair into a byte
 * code. ComposeOver clips the sprite to the background and blends it row by row through
 * gfx::RowBlender. DrawBlended runs the same path over a copy of a canvas area.
 */
#include "gfx/CTransBitmap.h"

#include <algorithm>

#include "gfx/BlendRule.h"
#include "gfx/Jpeg.h"
#include "gfx/Resample.h"

CTransBitmap::CTransBitmap() = default;
CTransBitmap::~CTransBitmap() = default;

uint8_t CTransBitmap::LoadFromJpegPair(const std::string& overBlackPath, const std::string& overWhitePath) {
    try {
        LoadPair(overBlackPath, overWhitePath);
        return 0;
    } catch (const ETransBitmap& e) {
        return e.Code();
    } catch (...) {
        // This also catches allocation failures, so every failure ends as a code and nothing
        // escapes.
        return berrUnknown;
    }
}

void CTransBitmap::LoadPair(const std::string& overBlackPath, const std::string& overWhitePath) {
    plat::Bitmap black, white;
    // Every check runs before colour_ and alpha_ are touched, so an unreadable, mismatched or
    // non-24-bit pair leaves an earlier sprite as it was.
    if (!DecodeJpegFile(overBlackPath, black)) throw ETransBitmap(berrLoad, overBlackPath);
    if (!DecodeJpegFile(overWhitePath, white)) throw ETransBitmap(berrLoad, overWhitePath);
    if (black.Width() != white.Width() || black.Height() != white.Height()) throw ETransBitmap(berrSize);
    if (black.Format() != plat::PixelFormat::Bgr24 || white.Format() != plat::PixelFormat::Bgr24)
        throw ETransBitmap(berrPixelFormat);
    if (!colour_) colour_ = std::make_unique<plat::Bitmap>();
    if (!alpha_) alpha_ = std::make_unique<plat::Bitmap>();
    if (!BuildSpriteFromPair(black, white, *colour_, *alpha_)) throw ETransBitmap(berrFormat);
}

plat::Bitmap* CTransBitmap::PrepareComposite(int width, int height) {
    if (!composite_) composite_ = std::make_unique<plat::Bitmap>();
    PrepareBitmap(*composite_, width, height);
    return composite_.get();
}

void CTransBitmap::Compose(const plat::Bitmap* background, int left, int top, int opacity) {
    ComposeOver(background, left, top, opacity);
}

bool CTransBitmap::ComposeOver(const plat::Bitmap* background, int left, int top, int opacity) {
    if (!background || !colour_ || !alpha_) return false;
    const plat::PixelFormat bf = background->Format();
    if (bf != plat::PixelFormat::Bgr24 && bf != plat::PixelFormat::Bgrx32) return false;
    // Colour and Alpha are readable by users of the sprite; a pair that no longer fits together
    // draws nothing rather than reading past the smaller one.
    const plat::PixelFormat cf = colour_->Format(), af = alpha_->Format();
    if (cf != plat::PixelFormat::Bgr24 && cf != plat::PixelFormat::Bgrx32) return false;
    if (af != plat::PixelFormat::Grey8 && af != plat::PixelFormat::Bgr24 && af != plat::PixelFormat::Bgrx32)
        return false;
    const int w = colour_->Width(), h = colour_->Height();
    if (alpha_->Width() != w || alpha_->Height() != h) return false;

    // A Composite that already has the right size and format is reused without preparing, so its
    // pixels outside the clipped area keep what they held before.
    if (!composite_ || composite_->Format() != plat::PixelFormat::Bgr24 || composite_->Width() != w ||
        composite_->Height() != h)
        PrepareComposite(w, h);

    // The clip is worked out in 64 bits so a left or top near the int limits cannot overflow.
    // Example: w 100, left -30 and background width 50 give c0 30 and c1 min(100, 80) = 80, so 50
    // columns blend, starting at background column 0.
    const int64_t c0 = std::max<int64_t>(0, -int64_t{left});
    const int64_t c1 = std::min<int64_t>(w, int64_t{background->Width()} - left);
    const int64_t r0 = std::max<int64_t>(0, -int64_t{top});
    const int64_t r1 = std::min<int64_t>(h, int64_t{background->Height()} - top);
    // A sprite lying wholly off the background still counts as composed.
    if (c0 >= c1 || r0 >= r1) return true;

    const int bb = background->BytesPerPixel(), cb = colour_->BytesPerPixel(), ab = alpha_->BytesPerPixel();
    const int count = static_cast<int>(c1 - c0);
    // Each source is passed as a row start plus its bytes per pixel, so 24- and 32-bit backgrounds
    // and all three alpha formats go through one call.
    gfx::RowBlender blender(opacity);
    for (int64_t r = r0; r < r1; ++r) {
        const int row = static_cast<int>(r);
        blender.Blend({composite_->ScanLine(row) + c0 * 3, 3},
                      {background->ScanLine(static_cast<int>(top + r)) + (left + c0) * bb, bb},
                      {colour_->ScanLine(row) + c0 * cb, cb}, {alpha_->ScanLine(row) + c0 * ab, ab}, count);
    }
    return true;
}

void CTransBitmap::DrawBlended(plat::Canvas& canvas, int x, int y, int opacity) {
    if (!colour_ || !alpha_) return;
    const int w = colour_->Width(), h = colour_->Height();
    // The canvas area under the sprite is copied out so that ComposeOver can blend at (0, 0),
    // where the whole sprite lies inside the background.
    plat::Bitmap snapshot(w, h, plat::PixelFormat::Bgrx32);
    snapshot.GetCanvas().CopyRect(plat::Rect{0, 0, w, h}, canvas, plat::Rect::FromSize(x, y, w, h));
    // A Composite left over from an earlier Compose elsewhere must not be drawn here.
    if (ComposeOver(&snapshot, 0, 0, opacity)) canvas.Draw(x, y, *composite_);
    // Composite is dropped whether or not anything was drawn, so Composite() is null afterwards.
    composite_.reset();
}
