// Screenshots for tests: an uncompressed 24-bit BMP, and a PNG of stored (uncompressed) deflate
// blocks, which needs no compression library.
#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/Bitmap.h"
#include "support/HeadlessApp.h"

namespace testsupport {

namespace {

// Appends the low `bytes` bytes of v, least significant first, as BMP headers and deflate lengths
// need.
void Le(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Big-endian, as PNG lengths, dimensions and checksums need.
void Be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t Crc32(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // Standard table-driven CRC-32 in reflected form, the checksum PNG chunks carry; the
            // table is built once, on the first call.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The length field counts only the data, while the CRC covers type and data together.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    Be32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    Be32(png, Crc32(body.data(), body.size()));
}

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after flush is false if opening or any write failed, since failure flags
    // stick.
    return static_cast<bool>(out.flush());
}

}  // namespace

bool WriteBmp(const plat::Bitmap& b, const std::filesystem::path& path) {
    const int w = b.Width(), h = b.Height();
    // Each BMP row is padded to a multiple of 4 bytes: a width of 5 gives 15 pixel bytes, padded
    // to 16.
    const uint32_t rowBytes = static_cast<uint32_t>((w * 3 + 3) & ~3);
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(h);
    std::vector<uint8_t> out{'B', 'M'};
    // 54 is the 14-byte file header plus the 40-byte info header, so pixel data starts right after
    // them.
    Le(out, 54 + imageBytes, 4);
    Le(out, 0, 4);
    Le(out, 54, 4);
    Le(out, 40, 4);
    Le(out, static_cast<uint32_t>(w), 4);
    Le(out, static_cast<uint32_t>(h), 4);
    Le(out, 1, 2);
    Le(out, 24, 2);
    Le(out, 0, 4);
    Le(out, imageBytes, 4);
    Le(out, 2835, 4);
    Le(out, 2835, 4);
    Le(out, 0, 4);
    Le(out, 0, 4);
    // A positive height means rows are stored bottom-up, each pixel in blue, green, red order.
    for (int y = h - 1; y >= 0; --y) {
        const size_t start = out.size();
        for (int x = 0; x < w; ++x) {
            const plat::Colour c = b.Pixel(x, y);
            out.push_back(static_cast<uint8_t>(plat::BlueOf(c)));
            out.push_back(static_cast<uint8_t>(plat::GreenOf(c)));
            out.push_back(static_cast<uint8_t>(plat::RedOf(c)));
        }
        out.resize(start + rowBytes, 0);
    }
    return WriteFile(path, out);
}

bool WritePng(const plat::Bitmap& b, const std::filesystem::path& path) {
    const int w = b.Width(), h = b.Height();
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(h) * (1 + 3 * w));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) {
            const plat::Colour c = b.Pixel(x, y);
            raw.push_back(static_cast<uint8_t>(plat::RedOf(c)));
            raw.push_back(static_cast<uint8_t>(plat::GreenOf(c)));
            raw.push_back(static_cast<uint8_t>(plat::BlueOf(c)));
        }
    }
    // zlib stream of stored blocks, then the Adler-32 of the raw data.
    std::vector<uint8_t> z{0x78, 0x01};
    size_t pos = 0;
    do {
        // Stored blocks hold at most 65535 bytes, so 70000 raw bytes become blocks of 65535 and
        // 4465; the do-while writes one empty final block for an empty image.
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        // Block header byte: bit 0 marks the final block, type bits 00 mean stored; LEN and its
        // one's complement follow.
        z.push_back(last ? 1 : 0);
        Le(z, static_cast<uint32_t>(n), 2);
        Le(z, static_cast<uint32_t>(~n & 0xFFFF), 2);
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, s = 0;
    for (const uint8_t v : raw) {
        // Adler-32 sums start at 1 and 0 modulo 65521 and are written big-endian, the second sum
        // in the high half.
        a = (a + v) % 65521;
        s = (s + a) % 65521;
    }
    Be32(z, (s << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Be32(header, static_cast<uint32_t>(w));
    Be32(header, static_cast<uint32_t>(h));
    // After the bit depth and colour type come compression, filter and interlace methods, all 0.
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return WriteFile(path, png);
}

}  // namespace testsupport
