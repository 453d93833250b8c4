// pixman images for the comparison side of a kernel pair, made from our bitmaps. Colour pictures
// become x8r8g8b8 (pixman's fastest paths are for 32-bit pixels), masks a8 from the first byte
// of each pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <pixman.h>

#include "platform/Bitmap.h"

namespace bench {

class PixmanPicture {
public:
    static PixmanPicture Colour(const plat::Bitmap& bitmap);
    static PixmanPicture Mask(const plat::Bitmap& bitmap);
    static PixmanPicture Blank(int width, int height, pixman_format_code_t format = PIXMAN_x8r8g8b8);
    // A one-colour source (0x00BBGGRR), opaque.
    static PixmanPicture Solid(plat::Colour colour);

    pixman_image_t* Image() const { return image_.get(); }

private:
    struct Unref {
        void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
    };
    PixmanPicture(int width, int height, pixman_format_code_t format);
    PixmanPicture() = default;

    std::vector<uint32_t> pixels_;  // the bits the image points into
    int stride_ = 0;                // bytes
    std::unique_ptr<pixman_image_t, Unref> image_;
};

// Gives a source image a scaling transform to width x height with bilinear filtering and edge
// padding: the pixman form of ResampleBitmap's smooth path.
void SetBilinearScale(pixman_image_t* source, int sourceWidth, int sourceHeight, int width, int height);

// The same scaling, each destination pixel averaging the source box it covers (pixman's
// separable convolution with box sampling): the pixman form of ShrinkBitmapAverage.
void SetBoxScale(pixman_image_t* source, int sourceWidth, int sourceHeight, int width, int height);

}  // namespace bench
