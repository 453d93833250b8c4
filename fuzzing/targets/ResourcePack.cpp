// The picture pack: the directory, every name it lists, and names it may not hold.
#include <cstddef>
#include <cstdint>

#include "gfx/ResourcePackReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResourcePackReader reader;
    if (!reader.OpenMemory(data, size)) return 0;
    plat::Bitmap bitmap;
    for (const std::string& name : reader.Names()) reader.Load(name, bitmap);
    reader.Load("a_s", bitmap);
    reader.Load("", bitmap);
    return 0;
}
