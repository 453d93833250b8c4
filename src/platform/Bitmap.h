// Device-independent bitmap with direct row access, the stand-in for a GDI DIB section.
// Colours are 0x00BBGGRR (red in the lowest byte); pixels are stored blue, green, red.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "platform/PixelMemory.h"

namespace plat {

enum class PixelFormat {
    None,    // device format: stored as 32-bit BGRX, reported as None until a format is chosen
    Grey8,   // one byte per pixel through a 256-entry palette
    Bgr24,
    Bgrx32,
};

class Canvas;

class Bitmap {
public:
    Bitmap();
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Bgr24);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Deep copy of size, format, palette and pixels.
    void Assign(const Bitmap& other);
    // Takes size, format, palette and pixels without copying them; other is left empty (0 x 0).
    void TakeFrom(Bitmap& other);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    PixelFormat Format() const { return format_; }
    int BytesPerPixel() const;
    int Stride() const { return stride_; }

    // Changing the size keeps the overlapping top-left part; new pixels take the canvas
    // brush colour (white unless changed), as the Windows bitmap does.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }
    // Resizes leaving every pixel's value unspecified: for a decoder that writes each one.
    void SetSizeForOverwrite(int width, int height);
    // Every byte 0 (black in the colour formats), without a pass over memory that comes fresh
    // from the system.
    void SetSizeBlack(int width, int height);
    // Converts the pixels in place; Grey8 from colour takes the blue channel.
    void SetPixelFormat(PixelFormat format);
    // Frees the pixels: 0 x 0, format None.
    void Clear();

    uint8_t* ScanLine(int y) { return pixels_.data() + static_cast<size_t>(y) * stride_; }
    const uint8_t* ScanLine(int y) const { return pixels_.data() + static_cast<size_t>(y) * stride_; }

    std::array<Colour, 256>& Palette() { return palette_; }
    const std::array<Colour, 256>& Palette() const { return palette_; }

    // Slow single-pixel access for tests and tools; out-of-range reads give 0, writes are ignored.
    Colour Pixel(int x, int y) const;
    void SetPixel(int x, int y, Colour c);

    Canvas& GetCanvas();

    // What changed since the last TakeDamage: every canvas primitive and every change of size,
    // format or pixel marks it, so a form's surface tells the screen what to compose again.
    void MarkDamaged(const Rect& r);
    void MarkAllDamaged() { MarkDamaged(Rect{0, 0, width_, height_}); }
    bool Damaged() const { return !damage_.IsEmpty(); }
    Rect TakeDamage();

private:
    void Allocate(int width, int height, PixelFormat storedAs);
    // Every pixel counts as changed and the bitmap's own canvas spans its new size.
    void SizeChanged();

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::None;
    int stride_ = 0;
    std::vector<uint8_t, UninitialisedAllocator<uint8_t>> pixels_;
    std::array<Colour, 256> palette_{};
    std::unique_ptr<Canvas> canvas_;
    Rect damage_;
};

}  // namespace plat
