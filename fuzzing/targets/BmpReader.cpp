// Windows BMP files, as the small word pictures are read.
#include <cstddef>
#include <cstdint>

#include "gfx/BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::Bitmap bitmap;
    ReadBmp(data, size, bitmap);
    return 0;
}
