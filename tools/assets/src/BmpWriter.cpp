/*
 * Encodes a Bgr24 bitmap as a complete BMP file: a 14-byte file header, a 40-byte info header,
 * then the rows from the bottom up, each padded to a multiple of four bytes. Any other pixel
 * format throws std::invalid_argument.
 */
#include "BmpWriter.h"

#include <stdexcept>

#include "ByteWriter.h"

namespace assets {

std::vector<uint8_t> EncodeBmp24(const plat::Bitmap& bitmap) {
    if (bitmap.Format() != plat::PixelFormat::Bgr24) throw std::invalid_argument("BMP writer needs 24 bits");
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    // Rounds each row up to four bytes. For example, a width of 5 gives 15 bytes, which pads to
    // 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
    constexpr uint32_t kHeaders = 14 + 40;

    ByteWriter out;
    out.Tag("BM");
    out.U32(kHeaders + imageBytes);
    out.U32(0);         // reserved
    out.U32(kHeaders);  // offset of the pixels
    out.U32(40);        // BITMAPINFOHEADER
    out.I32(width);
    out.I32(height);  // positive: bottom row first
    out.U16(1);
    out.U16(24);
    out.U32(0);  // BI_RGB
    out.U32(imageBytes);
    out.I32(2835);  // 72 dpi
    out.I32(2835);
    out.U32(0);
    out.U32(0);
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = bitmap.ScanLine(y);
        // Scan lines are copied as stored, three bytes per pixel, and then padded with zeros.
        out.Bytes(row, static_cast<size_t>(width) * 3);
        out.Zeros(rowBytes - static_cast<uint32_t>(width) * 3);
    }
    return out.Take();
}

}  // namespace assets
