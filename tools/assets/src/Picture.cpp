/*
 * Owns a cairo ARGB32 surface and its context for drawing, and reads the pixels back. Flatten lays
 * every pixel over a solid colour into a BGR bitmap, and AlphaAt returns one pixel's alpha. Both
 * flush the surface first, so any pending drawing is in memory before the raw data is read.
 */
#include "Picture.h"

#include <stdexcept>

namespace assets {

Picture::Picture(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // cairo reports failure through error objects instead of null, so both statuses are checked.
    // The destructor will not run after a throw, so both objects are released here.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot create a drawing surface");
    }
}

Picture::~Picture() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {
// Premultiplied source over an opaque colour, rounded.
uint8_t Over(int premultiplied, int alpha, int under) {
    // Example: a premultiplied channel of 64 with alpha 128 over 255 gives (127 * 255 + 127) / 255
    // = 127, so the result is 191.
    return static_cast<uint8_t>(premultiplied + ((255 - alpha) * under + 127) / 255);
}
}  // namespace

std::unique_ptr<plat::Bitmap> Picture::Flatten(plat::Colour under) const {
    cairo_surface_flush(surface_);
    auto out = std::make_unique<plat::Bitmap>(width_, height_, plat::PixelFormat::Bgr24);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const int ur = plat::RedOf(under), ug = plat::GreenOf(under), ub = plat::BlueOf(under);
    for (int y = 0; y < height_; ++y) {
        // ARGB32 pixels are native 32-bit words with alpha in the top byte, followed by red, green
        // and blue.
        const auto* src = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* dst = out->ScanLine(y);
        for (int x = 0; x < width_; ++x) {
            const uint32_t p = src[x];
            const int a = static_cast<int>(p >> 24);
            // The bitmap is Bgr24, so blue is written first.
            dst[3 * x + 0] = Over(static_cast<int>(p & 0xFF), a, ub);
            dst[3 * x + 1] = Over(static_cast<int>((p >> 8) & 0xFF), a, ug);
            dst[3 * x + 2] = Over(static_cast<int>((p >> 16) & 0xFF), a, ur);
        }
    }
    return out;
}

int Picture::AlphaAt(int x, int y) const {
    // Any point outside the picture counts as fully transparent.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    return static_cast<int>(row[x] >> 24);
}

}  // namespace assets
