#include "JpegOutput.h"

#include <stdexcept>

#include "gfx/Jpeg.h"

namespace assets {

std::vector<uint8_t> EncodeXji(const plat::Bitmap& bitmap, int quality) {
    // The program's own encoder, so that its decoder reads exactly what we write.
    std::vector<uint8_t> bytes = EncodeJpeg(bitmap, quality);
    if (bytes.empty()) throw std::runtime_error("JPEG encoding failed");
    return bytes;
}

}  // namespace assets
