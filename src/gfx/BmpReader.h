// Reader of Windows BMP files: BITMAPINFOHEADER, V4 and V5 headers; 24- and 32-bit uncompressed,
// 8-, 4- and 1-bit paletted; bottom-up and top-down. Every header field is checked against the
// file's size before a pixel is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Bitmap.h"

// On success `out` becomes a 24-bit bitmap of the picture. Anything malformed, unsupported or
// unreadable returns false and leaves `out` as it was.
bool ReadBmpFile(const std::string& path, plat::Bitmap& out);
bool ReadBmp(const uint8_t* data, size_t size, plat::Bitmap& out);
