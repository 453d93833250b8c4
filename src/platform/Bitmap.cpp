/*
 * Keeps pixels as rows of bytes in one vector, with stride equal to width times bytes per pixel
 * and no row padding. It also keeps one damage rectangle that every size, format and pixel change
 * grows. Size changes go through Allocate and then SizeChanged, which marks everything damaged and
 * points the bitmap's own canvas at the new area. The palette is used only when reading Grey8;
 * writing Grey8 stores the blue byte directly.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/Canvas.h"
#include "platform/DamageList.h"

namespace plat {

namespace {

// None counts as four bytes because it is stored as 32-bit BGRX.
int StoredBytesPerPixel(PixelFormat f) {
    switch (f) {
        case PixelFormat::Grey8: return 1;
        case PixelFormat::Bgr24: return 3;
        default: return 4;
    }
}

void WritePixel(uint8_t* p, PixelFormat f, Colour c) {
    // Grey8 keeps the blue byte of the colour, not a brightness, so pure red (0x000000FF) is
    // stored as 0.
    if (f == PixelFormat::Grey8) {
        p[0] = static_cast<uint8_t>(BlueOf(c));
        return;
    }
    p[0] = static_cast<uint8_t>(BlueOf(c));
    p[1] = static_cast<uint8_t>(GreenOf(c));
    p[2] = static_cast<uint8_t>(RedOf(c));
    // The spare fourth byte of None and Bgrx32 pixels is always written as 0.
    if (StoredBytesPerPixel(f) == 4) p[3] = 0;
}

Colour ReadPixel(const uint8_t* p, PixelFormat f, const std::array<Colour, 256>& palette) {
    if (f == PixelFormat::Grey8) return palette[p[0]];
    return MakeColour(p[2], p[1], p[0]);
}

}  // namespace

Bitmap::Bitmap() {
    // The default palette is a grey ramp, so Grey8 index i reads back as red, green and blue all
    // equal to i.
    for (int i = 0; i < 256; ++i) palette_[i] = MakeColour(i, i, i);
}

Bitmap::Bitmap(int width, int height, PixelFormat format) : Bitmap() {
    format_ = format;
    SetSize(width, height);
}

Bitmap::~Bitmap() = default;

void Bitmap::Assign(const Bitmap& other) {
    if (&other == this) return;
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    stride_ = other.stride_;
    pixels_ = other.pixels_;
    palette_ = other.palette_;
    SizeChanged();
}

void Bitmap::TakeFrom(Bitmap& other) {
    if (&other == this) return;
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    stride_ = other.stride_;
    // Moving the vector hands over its buffer; other.Clear afterwards resets other's size, format,
    // damage and canvas.
    pixels_ = std::move(other.pixels_);
    palette_ = other.palette_;
    other.Clear();
    SizeChanged();
}

void Bitmap::SetSizeForOverwrite(int width, int height) {
    Allocate(std::max(width, 0), std::max(height, 0), format_);
    SizeChanged();
}

void Bitmap::SetSizeBlack(int width, int height) {
    const bool hadMemory = pixels_.capacity() > 0;
    SetSizeForOverwrite(width, height);
    // Memory the vector gets fresh may already be zero, which PixelsStartZeroed decides from the
    // capacity, so that fill is skipped. A buffer that already held pixels is always filled.
    if (hadMemory || !PixelsStartZeroed(pixels_.capacity())) std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
}

void Bitmap::SizeChanged() {
    MarkAllDamaged();
    if (canvas_) canvas_->Retarget(Point{}, Rect{0, 0, width_, height_}, nullptr);
}

int Bitmap::BytesPerPixel() const { return StoredBytesPerPixel(format_); }

void Bitmap::Allocate(int width, int height, PixelFormat storedAs) {
    width_ = width;
    height_ = height;
    stride_ = width * StoredBytesPerPixel(storedAs);
    pixels_.clear();
    pixels_.resize(static_cast<size_t>(stride_) * height);
}

void Bitmap::SetSize(int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (width == width_ && height == height_) return;
    // Newly exposed pixels take the canvas brush colour if a canvas exists, otherwise white.
    const Colour fill = canvas_ ? canvas_->BrushColour : kWhite;
    // The old buffer is moved out before Allocate clears pixels_, so its rows can still be copied
    // back afterwards.
    auto old = std::move(pixels_);
    const int oldW = width_, oldH = height_, oldStride = stride_;
    Allocate(width, height, format_);
    const int bpp = BytesPerPixel();
    if (height_ > 0 && width_ > 0) {
        uint8_t* first = ScanLine(0);
        // Only the first row is written pixel by pixel; every later row is a memcpy of it.
        for (int x = 0; x < width_; ++x) WritePixel(first + x * bpp, format_, fill);
        for (int y = 1; y < height_; ++y) std::memcpy(ScanLine(y), first, static_cast<size_t>(width_) * bpp);
    }
    // For example, 100x50 resized to 80x70 keeps the top-left 80x50. keepH becomes 0 when no
    // column survives, so an old or new width of 0 copies nothing.
    const int keepW = std::min(oldW, width_), keepH = keepW > 0 ? std::min(oldH, height_) : 0;
    for (int y = 0; y < keepH; ++y)
        std::memcpy(ScanLine(y), old.data() + static_cast<size_t>(y) * oldStride,
                    static_cast<size_t>(keepW) * bpp);
    SizeChanged();
}

void Bitmap::SetPixelFormat(PixelFormat format) {
    if (format == format_) return;
    const PixelFormat from = format_;
    const int fromBpp = StoredBytesPerPixel(from), toBpp = StoredBytesPerPixel(format);
    format_ = format;
    MarkAllDamaged();
    // Equal sizes outside Grey8 means None and Bgrx32, which differ only in the reported format,
    // so no bytes move.
    if (fromBpp == toBpp && from != PixelFormat::Grey8) return;  // None <-> Bgrx32 share storage
    auto old = std::move(pixels_);
    const int oldStride = stride_;
    Allocate(width_, height_, format);
    for (int y = 0; y < height_; ++y) {
        const uint8_t* src = old.data() + static_cast<size_t>(y) * oldStride;
        uint8_t* dst = ScanLine(y);
        for (int x = 0; x < width_; ++x)
            WritePixel(dst + x * toBpp, format, ReadPixel(src + x * fromBpp, from, palette_));
    }
}

void Bitmap::Clear() {
    width_ = height_ = stride_ = 0;
    pixels_.clear();
    pixels_.shrink_to_fit();
    format_ = PixelFormat::None;
    // Damage is dropped outright because a 0 x 0 bitmap has nothing left to compose.
    damage_ = Rect{};
    if (canvas_) canvas_->Retarget(Point{}, Rect{}, nullptr);
}

Colour Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return ReadPixel(ScanLine(y) + x * BytesPerPixel(), format_, palette_);
}

void Bitmap::SetPixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    WritePixel(ScanLine(y) + x * BytesPerPixel(), format_, c);
    MarkDamaged(Rect::FromSize(x, y, 1, 1));
}

// Damage is clipped to the bitmap and joined into one bounding rectangle. For example, (0,0)-(2,2)
// and (10,10)-(11,11) together become (0,0)-(11,11).
void Bitmap::MarkDamaged(const Rect& r) { damage_ = UnionRect(damage_, r.Intersect(Rect{0, 0, width_, height_})); }

Rect Bitmap::TakeDamage() {
    const Rect r = damage_;
    damage_ = Rect{};
    return r;
}

Canvas& Bitmap::GetCanvas() {
    // Created on first use with the whole-bitmap constructor, so Retarget leaves it spanning the
    // bitmap.
    if (!canvas_) canvas_ = std::make_unique<Canvas>(*this);
    return *canvas_;
}

}  // namespace plat
