// The .xji pictures: baseline 3-component JPEG with 4:4:4 sampling, so the program's decoder
// gives 24 bits (a greyscale JPEG would break sprite pairs).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

namespace assets {

std::vector<uint8_t> EncodeXji(const plat::Bitmap& bitmap, int quality);

}  // namespace assets
