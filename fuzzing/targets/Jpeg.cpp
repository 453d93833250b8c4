// JPEG files, as the interface and word pictures are read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::Bitmap bitmap;
    std::string error;
    DecodeJpeg(data, size, bitmap, &error);
    return 0;
}
