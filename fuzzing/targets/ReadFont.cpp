// One font record ("TFN1"), then drawing every character code with what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/CTransFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CMemoryStream stream(data, size);
    CTransFont font;
    font.ReadFont(stream);
    std::string text;
    for (int c = 1; c < 256; ++c) text.push_back(static_cast<char>(c));
    plat::Bitmap dest(40, 24);
    font.DrawText(dest, plat::Rect{-5, -5, 30, 20}, 255, 0x1A5492, text);
    return 0;
}
