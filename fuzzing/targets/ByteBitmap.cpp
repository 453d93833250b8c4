// Stored byte bitmaps ("TBB1", "TBBs"), then drawing what was read with clipping from the input.
#include <cstddef>
#include <cstdint>

#include "gfx/CTByteBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CMemoryStream stream(data, size);
    CTByteBitmap image;
    image.Read(stream);
    // Whatever was read, even after a failure, must draw safely.
    const int x = size > 0 ? static_cast<int8_t>(data[0]) : 0;
    const int y = size > 1 ? static_cast<int8_t>(data[1]) : 0;
    plat::Bitmap dest(24, 16);
    image.DrawInColour(dest, x, y, 200, plat::Rect{-3, 2, 20, 40}, 0x336699);
    return 0;
}
