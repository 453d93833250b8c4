// The largest picture the loaders and bitmap helpers accept. The program's own pictures are at
// most 1024x768; the cap keeps a damaged or hostile header from asking for gigabytes, and the
// product is formed in 64 bits so that no size can wrap around.
#pragma once

#include <cstdint>

namespace gfx {

constexpr int64_t kMaxPictureSide = 32768;
constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;  // 8192 x 8192

constexpr bool IsPictureSizeAllowed(int64_t width, int64_t height) {
    return width >= 0 && height >= 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

}  // namespace gfx
