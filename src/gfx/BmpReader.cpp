/*
 * Decodes an in-memory BMP into a 24-bit bitmap in two passes. ParseHeaders checks the file
 * header, the info header, the bit-field masks and the palette against the buffer size and fills a
 * Layout. ReadBmp then decodes each stored row with DecodeRow into its picture row, flipping
 * bottom-up files. ReadBmpFile loads the whole file into memory first and hands it to ReadBmp.
 */
#include "gfx/BmpReader.h"

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

#include "gfx/PictureLimits.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeader = 40, kV4Header = 108, kV5Header = 124;
constexpr uint32_t kBiRgb = 0, kBiBitfields = 3;
// Files above 512 MiB are refused before any buffer is made.
constexpr std::streamoff kMaxFileBytes = std::streamoff{512} << 20;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

// Everything the pixel pass needs, each part checked against the file's size.
struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    uint64_t pixelOffset = 0;
    uint64_t stride = 0;
    std::array<std::array<uint8_t, 3>, 256> palette{};  // blue, green, red; unused entries black
};

bool HasStandardMasks(const uint8_t* masks) {
    return U32(masks) == 0x00FF0000 && U32(masks + 4) == 0x0000FF00 && U32(masks + 8) == 0x000000FF;
}

bool ParseHeaders(const uint8_t* d, size_t size, Layout& l) {
    // At least 18 bytes are needed to read the header size at offset 14.
    if (size < kFileHeaderSize + 4 || d[0] != 'B' || d[1] != 'M') return false;
    const uint32_t headerSize = U32(d + 14);
    if (headerSize != kInfoHeader && headerSize != kV4Header && headerSize != kV5Header) return false;
    uint64_t tablesAt = kFileHeaderSize + headerSize;  // colour masks or palette follow the header
    // tablesAt is at least 54, so passing this check puts every header field read below inside the
    // buffer.
    if (tablesAt > size) return false;

    const int32_t width = I32(d + 18), height = I32(d + 22);
    const uint16_t planes = U16(d + 26), bits = U16(d + 28);
    const uint32_t compression = U32(d + 30), coloursUsed = U32(d + 46);
    // INT32_MIN is refused because its negation does not fit an int32_t.
    if (planes != 1 || width <= 0 || height == 0 || height == INT32_MIN) return false;
    l.width = width;
    l.height = height < 0 ? -height : height;
    l.topDown = height < 0;
    if (!gfx::IsPictureSizeAllowed(l.width, l.height)) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    l.bitsPerPixel = bits;

    if (compression == kBiBitfields) {
        // Only the plain blue-green-red layout of 32-bit pixels: uncompressed in all but name.
        if (bits != 32) return false;
        if (headerSize == kInfoHeader) {
            if (tablesAt + 12 > size) return false;
            if (!HasStandardMasks(d + tablesAt)) return false;
            tablesAt += 12;
        } else if (!HasStandardMasks(d + kFileHeaderSize + 40)) {
            return false;
        }
    } else if (compression != kBiRgb) {
        return false;
    }

    uint64_t tablesEnd = tablesAt;
    if (bits <= 8) {
        const uint32_t maxColours = 1u << bits;
        // A count of 0 means the full 1 << bits colours; each entry is 4 bytes, of which the first
        // 3 are kept.
        const uint32_t colours = coloursUsed == 0 ? maxColours : coloursUsed;
        if (colours > maxColours) return false;
        tablesEnd = tablesAt + 4ull * colours;
        if (tablesEnd > size) return false;
        for (uint32_t i = 0; i < colours; ++i) std::memcpy(l.palette[i].data(), d + tablesAt + 4 * i, 3);
    }

    l.pixelOffset = U32(d + 10);
    if (l.pixelOffset < tablesEnd) return false;
    // Rows are padded to 4 bytes: 5 pixels at 24 bits give (120 + 31) / 32 * 4 = 16 bytes.
    l.stride = (static_cast<uint64_t>(l.width) * bits + 31) / 32 * 4;
    // pixelOffset <= size is tested first, so the subtraction cannot wrap.
    return l.pixelOffset <= size && l.stride * l.height <= size - l.pixelOffset;
}

void DecodeRow(const Layout& l, const uint8_t* in, uint8_t* out) {
    switch (l.bitsPerPixel) {
        case 24:
            std::memcpy(out, in, static_cast<size_t>(l.width) * 3);
            break;
        case 32:
            for (int x = 0; x < l.width; ++x) std::memcpy(out + 3 * x, in + 4 * x, 3);
            break;
        default: {
            // Paletted: pixels packed from the high bits of each byte down.
            const int bits = l.bitsPerPixel, perByte = 8 / bits, mask = (1 << bits) - 1;
            for (int x = 0; x < l.width; ++x) {
                // At 4 bits pixel 0 takes shift 4, the high nibble, and pixel 1 takes shift 0; at
                // 1 bit pixel 0 takes shift 7.
                const int shift = 8 - bits * (x % perByte + 1);
                const int index = (in[x / perByte] >> shift) & mask;
                // index is at most mask, so it stays within the 256 entries; entries past the
                // file's colours stay black.
                std::memcpy(out + 3 * x, l.palette[index].data(), 3);
            }
        }
    }
}

}  // namespace

bool ReadBmp(const uint8_t* data, size_t size, plat::Bitmap& out) {
    if (!data) return false;
    Layout l;
    if (!ParseHeaders(data, size, l)) return false;
    plat::Bitmap picture(l.width, l.height, plat::PixelFormat::Bgr24);
    for (int row = 0; row < l.height; ++row) {
        // A bottom-up file stores the bottom row first, so row 0 goes to y = height - 1.
        const int y = l.topDown ? row : l.height - 1 - row;
        DecodeRow(l, data + l.pixelOffset + l.stride * row, picture.ScanLine(y));
    }
    out.TakeFrom(picture);
    return true;
}

bool ReadBmpFile(const std::string& path, plat::Bitmap& out) {
    // Opening at the end makes tellg give the file's size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > kMaxFileBytes) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return false;
    return ReadBmp(bytes.data(), bytes.size(), out);
}
