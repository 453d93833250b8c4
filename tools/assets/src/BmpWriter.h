// Windows BMP files, 24-bit BI_RGB bottom-up: the form of the small word pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

namespace assets {

// The whole file. The bitmap must be 24-bit.
std::vector<uint8_t> EncodeBmp24(const plat::Bitmap& bitmap);

}  // namespace assets
