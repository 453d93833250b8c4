/*
 * Builds pixman images over pixel buffers owned by the same object, fills them from platform
 * bitmaps, and gives source images the scaling transforms the benchmarks composite through. The
 * image holds a pointer into pixels_. The type can only be moved because of its unique_ptr, and a
 * moved vector keeps its buffer, so that pointer stays good.
 */
#include "PixmanPicture.h"

#include <cstdlib>
#include <cstring>

namespace bench {

PixmanPicture::PixmanPicture(int width, int height, pixman_format_code_t format) {
    const int bits = PIXMAN_FORMAT_BPP(format);
    // Rows are rounded up to whole 32-bit words: 62 pixels of a8 take (496 + 31) / 32 * 4 = 64
    // bytes, and 62 pixels of x8r8g8b8 take 248 bytes.
    stride_ = ((width * bits + 31) / 32) * 4;
    // The buffer starts zeroed, so the padding bytes at row ends are zero too.
    pixels_.assign(static_cast<size_t>(stride_ / 4) * height, 0);
    image_.reset(pixman_image_create_bits(format, width, height, pixels_.data(), stride_));
}

PixmanPicture PixmanPicture::Blank(int width, int height, pixman_format_code_t format) {
    return PixmanPicture(width, height, format);
}

PixmanPicture PixmanPicture::Colour(const plat::Bitmap& bitmap) {
    PixmanPicture p(bitmap.Width(), bitmap.Height(), PIXMAN_x8r8g8b8);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const plat::Colour c = bitmap.Pixel(x, y);
            // Packed as 0x00RRGGBB in row y at word y * stride / 4 + x, leaving the unused top
            // byte zero.
            p.pixels_[static_cast<size_t>(y) * (p.stride_ / 4) + x] =
                static_cast<uint32_t>(plat::RedOf(c)) << 16 | plat::GreenOf(c) << 8 | plat::BlueOf(c);
        }
    return p;
}

PixmanPicture PixmanPicture::Mask(const plat::Bitmap& bitmap) {
    PixmanPicture p(bitmap.Width(), bitmap.Height(), PIXMAN_a8);
    auto* bytes = reinterpret_cast<uint8_t*>(p.pixels_.data());
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bytes[static_cast<size_t>(y) * p.stride_ + x] = bitmap.ScanLine(y)[x * bitmap.BytesPerPixel()];
    return p;
}

PixmanPicture PixmanPicture::Solid(plat::Colour colour) {
    PixmanPicture p;
    // Scaling by 257 spreads 0..255 over pixman's 16-bit channels: 255 * 257 = 65535.
    const pixman_color_t c{static_cast<uint16_t>(plat::RedOf(colour) * 257),
                           static_cast<uint16_t>(plat::GreenOf(colour) * 257),
                           static_cast<uint16_t>(plat::BlueOf(colour) * 257), 0xFFFF};
    p.image_.reset(pixman_image_create_solid_fill(&c));
    return p;
}

void SetBilinearScale(pixman_image_t* source, int sourceWidth, int sourceHeight, int width, int height) {
    pixman_transform_t t;
    // pixman's transform maps destination coordinates to source coordinates, so the factor is
    // source over destination: 400 / 62 ≈ 6.45 for the smallest size scaled to.
    pixman_transform_init_scale(&t, pixman_double_to_fixed(static_cast<double>(sourceWidth) / width),
                                pixman_double_to_fixed(static_cast<double>(sourceHeight) / height));
    pixman_image_set_transform(source, &t);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
}

void SetBoxScale(pixman_image_t* source, int sourceWidth, int sourceHeight, int width, int height) {
    const double sx = static_cast<double>(sourceWidth) / width, sy = static_cast<double>(sourceHeight) / height;
    pixman_transform_t t;
    pixman_transform_init_scale(&t, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy));
    pixman_image_set_transform(source, &t);
    int count = 0;
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(
        &count, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy), PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_IMPULSE,
        PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 1, 1);
    pixman_image_set_filter(source, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
    // The filter keeps its own copy of the parameters, so the array pixman allocated is freed at
    // once.
    free(params);
    pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
}

}  // namespace bench
