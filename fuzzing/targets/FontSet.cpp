// A font set file ("TFS1"), asked for the faces the game asks for, through the memory stream that
// shares the file reader's code.
#include <cstddef>
#include <cstdint>

#include "gfx/CTransFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* face : {"comic21", "comic27"}) {
        CMemoryStream stream(data, size);
        CTransFont font;
        if (font.LoadFromFontSet(stream, face) || font.SignCount() > 1) {
            plat::Bitmap dest(32, 32);
            font.DrawText(dest, plat::Rect{0, 0, 32, 32}, 128, 0x000000, "\x8C\x8F\xC6 DZ\nSTART\r\xC4");
        }
    }
    return 0;
}
