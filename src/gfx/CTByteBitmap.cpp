/*
 * Holds a coverage image as width x height bytes and fills it from a stream. Read clears the
 * image, checks the four-byte tag and hands over to ReadRaw or ReadPacked, each of which sizes the
 * pixels through Resize before reading. DrawInColour clips the image against the destination and
 * the clip rectangle, then passes the covered rows to the 24- or 32-bit blend.
 */
#include "gfx/CTByteBitmap.h"

#include <algorithm>
#include <cstring>

#include "gfx/CTByteBitmapBlend.h"

namespace {

// One hook serves all images; null keeps DrawInColour silent.
CTByteBitmap::BeepHook g_beep = nullptr;

constexpr char kTagRaw[4] = {'T', 'B', 'B', '1'};
constexpr char kTagPacked[4] = {'T', 'B', 'B', 's'};

// Each side must lie in 0..kMaxSide and the product, counted in 64 bits, within kMaxPixels.
bool SizeAllowed(int32_t width, int32_t height) {
    return width >= 0 && width <= CTByteBitmap::kMaxSide && height >= 0 &&
           height <= CTByteBitmap::kMaxSide &&
           static_cast<int64_t>(width) * height <= CTByteBitmap::kMaxPixels;
}

bool ReadSize(CByteStream& stream, int32_t& width, int32_t& height) {
    return stream.ReadI32(width) && stream.ReadI32(height) && SizeAllowed(width, height);
}

// 7-bit stored coverage to 8 bits: 127 is full coverage.
uint8_t Widen(uint8_t v) {
    // 64 gives 128, and 127 gives 254, which is raised to 255.
    const uint8_t w = static_cast<uint8_t>((2 * v) & 0xFF);
    return w == 254 ? 255 : w;
}

}  // namespace

void CTByteBitmap::SetBeepHook(BeepHook hook) { g_beep = hook; }

void CTByteBitmap::Resize(int32_t width, int32_t height) {
    if (static_cast<int64_t>(width) * height > kMaxPixels) return;
    if (width == width_ && height == height_) return;
    if (width < 1 || height < 1) {
        pixels_.clear();
        pixels_.shrink_to_fit();
        width_ = std::max(width, 0);
        height_ = std::max(height, 0);
        return;
    }
    // New pixels start at 0, and the kept part is copied one row at a time because the row length
    // may change.
    std::vector<uint8_t> fresh(static_cast<size_t>(width) * height, 0);
    const int32_t keepW = std::min(width, width_), keepH = std::min(height, height_);
    for (int32_t y = 0; y < keepH; ++y)
        std::memcpy(fresh.data() + static_cast<size_t>(y) * width,
                    pixels_.data() + static_cast<size_t>(y) * width_, static_cast<size_t>(keepW));
    pixels_ = std::move(fresh);
    width_ = width;
    height_ = height;
}

void CTByteBitmap::Clear() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
}

bool CTByteBitmap::Read(CByteStream& stream) {
    Clear();
    char tag[4];
    if (!stream.ReadExact(tag, 4)) return false;
    if (std::memcmp(tag, kTagRaw, 4) == 0) return ReadRaw(stream);
    if (std::memcmp(tag, kTagPacked, 4) == 0) return ReadPacked(stream);
    return false;
}

bool CTByteBitmap::ReadRaw(CByteStream& stream) {
    int32_t width, height;
    if (!ReadSize(stream, width, height)) return false;
    Resize(width, height);
    // A zero-sized image reads no pixel bytes.
    if (pixels_.empty()) return true;
    return stream.ReadExact(pixels_.data(), pixels_.size());
}

bool CTByteBitmap::ReadPacked(CByteStream& stream) {
    int32_t width, height, packedLength;
    if (!ReadSize(stream, width, height)) return false;
    Resize(width, height);
    if (!stream.ReadI32(packedLength) || packedLength < 0 || packedLength > kMaxPixels) return false;
    // A zero length is valid only for an image with no pixels.
    if (packedLength == 0) return pixels_.empty();
    // A length beyond the data is a short read; known before a large buffer is made for it.
    if (stream.Remaining() < static_cast<uint64_t>(packedLength)) {
        // The stream is moved to its end, as a short read would leave it.
        stream.Seek(stream.Size());
        return false;
    }
    std::vector<uint8_t> packed(static_cast<size_t>(packedLength));
    if (!stream.ReadExact(packed.data(), packed.size())) return false;

    const size_t total = pixels_.size();
    size_t in = 0, out = 0;
    while (in < packed.size() && out < total) {
        const uint8_t item = packed[in++];
        // A byte below 0x80 is one literal pixel; a byte with the high bit set is a run whose
        // value is its low seven bits and whose length is the next byte plus 3.
        if ((item & 0x80) == 0) {
            pixels_[out++] = item;
            continue;
        }
        if (in == packed.size()) break;  // a run byte without its count ends the stream
        // A run is cut at the image's end; bytes 0x85 0x02 write five pixels of 5, later widened
        // to 10.
        const size_t run = std::min<size_t>(packed[in++] + 3u, total - out);
        std::memset(pixels_.data() + out, item & 0x7F, run);
        out += run;
    }
    // Widening runs after decoding, also over any pixels a short stream left at 0.
    for (uint8_t& p : pixels_) p = Widen(p);
    // True only when every packed byte is used and every pixel is written.
    return in == packed.size() && out == total;
}

void CTByteBitmap::DrawInColour(plat::Bitmap& dest, int x, int y, int opacity, const plat::Rect& clip,
                                plat::Colour colour) const {
    if (dest.Format() == plat::PixelFormat::None) dest.SetPixelFormat(plat::PixelFormat::Bgr24);
    const plat::PixelFormat format = dest.Format();
    if (format != plat::PixelFormat::Bgr24 && format != plat::PixelFormat::Bgrx32) {
        if (g_beep) g_beep(2000, 10);
        return;
    }
    // In 64 bits: x + Width must not wrap for a pen far to the right.
    const int64_t left = std::max<int64_t>({x, clip.Left, 0});
    const int64_t right = std::min<int64_t>({static_cast<int64_t>(x) + width_, dest.Width(), clip.Right});
    const int64_t top = std::max<int64_t>({y, clip.Top, 0});
    const int64_t bottom = std::min<int64_t>({static_cast<int64_t>(y) + height_, dest.Height(), clip.Bottom});
    if (left >= right || top >= bottom || pixels_.empty()) return;

    // Opacity1 is the clamped opacity plus one, so 1..256, the factor the blend multiplies
    // coverage by.
    const bytebitmap::SBlendColour blend{plat::BlueOf(colour), plat::GreenOf(colour), plat::RedOf(colour),
                                         std::clamp(opacity, 0, 255) + 1};
    // The coverage pointer starts at the clipped corner: row top - y, column left - x.
    const bytebitmap::SBlendRows rows{
        dest.ScanLine(static_cast<int>(top)) + left * dest.BytesPerPixel(), dest.Stride(),
        pixels_.data() + static_cast<size_t>(top - y) * width_ + static_cast<size_t>(left - x), width_,
        static_cast<int>(right - left), static_cast<int>(bottom - top)};
    if (format == plat::PixelFormat::Bgr24)
        bytebitmap::BlendRows24(rows, blend);
    else
        bytebitmap::BlendRows32(rows, blend);
}
