/*
 * Checks ReadBmp and ReadBmpFile against BMP files assembled in memory by BmpBuilder, starting
 * from a valid 3 × 2 24-bit picture. The format tests read pixels back by coordinate, so row
 * order, padding, palettes, bit packing and masks are each checked through the values they give.
 * The malformed-header test spoils one field per case. It requires that a refused read leaves the
 * destination bitmap's size, format and pixels as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>

#include "gfx/BmpReader.h"
#include "platform/Bitmap.h"
#include "support/Paths.h"

using plat::Bitmap;
using plat::Colour;
using plat::MakeColour;
using plat::PixelFormat;

namespace {

// Builds BMP files field by field, so that each test can spoil exactly one of them.
struct BmpBuilder {
    // The 40-byte info header; 108 and 124 select the V4 and V5 layouts, which hold the masks
    // inside the header.
    uint32_t headerSize = 40;
    int32_t width = 3;
    int32_t height = 2;
    uint16_t planes = 1;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    std::vector<uint32_t> palette;      // 0x00RRGGBB as stored (blue in the lowest byte)
    std::vector<uint32_t> masks;        // written after a 40-byte header, or inside V4/V5
    std::vector<uint8_t> pixels;        // rows as stored, padding included
    int64_t offsetAdjust = 0;           // moves the pixel offset field
    // Runs last, on the finished bytes and after both size fields are written, so it can break any
    // of them.
    std::function<void(std::vector<uint8_t>&)> spoil;

    static void Put16(std::vector<uint8_t>& v, size_t at, uint16_t x) { v[at] = x & 0xFF; v[at + 1] = x >> 8; }
    static void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
        for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
    }

    std::vector<uint8_t> Bytes() const {
        // The buffer covers the 14-byte file header plus the info header, and never less than 54
        // bytes, so the fixed-offset fields below can be written even for a 12-byte header.
        std::vector<uint8_t> v(std::max<size_t>(14 + headerSize, 54), 0);  // room for the fields
        v[0] = 'B';
        v[1] = 'M';
        Put32(v, 14, headerSize);
        Put32(v, 18, static_cast<uint32_t>(width));
        Put32(v, 22, static_cast<uint32_t>(height));
        Put16(v, 26, planes);
        Put16(v, 28, bits);
        Put32(v, 30, compression);
        Put32(v, 46, coloursUsed);
        // V4 and V5 headers keep their masks at offset 54; with a 40-byte header they are appended
        // after it, before the palette.
        if (headerSize >= 108)
            for (size_t i = 0; i < masks.size(); ++i) Put32(v, 54 + 4 * i, masks[i]);
        else
            for (uint32_t m : masks) { v.resize(v.size() + 4); Put32(v, v.size() - 4, m); }
        for (uint32_t c : palette) { v.resize(v.size() + 4); Put32(v, v.size() - 4, c); }
        // The pixel offset is the length so far (file header, info header, masks and palette)
        // moved by offsetAdjust; for Valid24 this is 54.
        Put32(v, 10, static_cast<uint32_t>(static_cast<int64_t>(v.size()) + offsetAdjust));
        v.insert(v.end(), pixels.begin(), pixels.end());
        Put32(v, 2, static_cast<uint32_t>(v.size()));
        if (spoil) spoil(v);
        return v;
    }
};

// A 3 x 2 24-bit picture, bottom row first; each row padded from 9 to 12 bytes.
BmpBuilder Valid24() {
    BmpBuilder b;
    b.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 0xEE, 0xEE,  // bottom row
                10, 11, 12, 13, 14, 15, 16, 17, 18, 0xEE, 0xEE, 0xEE};
    return b;
}

// Blue, green, red bytes as stored.
Colour Bgr(int b, int g, int r) { return MakeColour(r, g, b); }

bool Read(const BmpBuilder& b, Bitmap& out) {
    const auto bytes = b.Bytes();
    return ReadBmp(bytes.data(), bytes.size(), out);
}

}  // namespace

TEST(ReadBmp, TwentyFourBitBottomUpAndTopDown) {
    Bitmap out;
    ASSERT_TRUE(Read(Valid24(), out));
    EXPECT_EQ(out.Format(), PixelFormat::Bgr24);
    ASSERT_EQ(out.Width(), 3);
    ASSERT_EQ(out.Height(), 2);
    // Row 0 of the bitmap is the top row, which a bottom-up file stores second.
    EXPECT_EQ(out.Pixel(0, 0), Bgr(10, 11, 12));
    EXPECT_EQ(out.Pixel(2, 0), Bgr(16, 17, 18));
    EXPECT_EQ(out.Pixel(0, 1), Bgr(1, 2, 3));
    EXPECT_EQ(out.Pixel(2, 1), Bgr(7, 8, 9));

    BmpBuilder topDown = Valid24();
    // A negative height marks a top-down file: the first stored row becomes row 0.
    topDown.height = -2;
    ASSERT_TRUE(Read(topDown, out));
    EXPECT_EQ(out.Pixel(0, 0), Bgr(1, 2, 3));
    EXPECT_EQ(out.Pixel(2, 1), Bgr(16, 17, 18));

    BmpBuilder v4 = Valid24();
    // With a 108-byte header the pixel offset moves to 122, and the same pixels must still be
    // found.
    v4.headerSize = 108;
    ASSERT_TRUE(Read(v4, out));
    EXPECT_EQ(out.Pixel(0, 1), Bgr(1, 2, 3));
}

TEST(ReadBmp, ThirtyTwoBitPlainAndWithStandardMasks) {
    BmpBuilder b;
    b.width = 2;
    b.height = 1;
    b.bits = 32;
    b.pixels = {1, 2, 3, 0xFF, 4, 5, 6, 0x80};
    Bitmap out;
    ASSERT_TRUE(Read(b, out));
    EXPECT_EQ(out.Pixel(1, 0), Bgr(4, 5, 6));

    // Compression 3 reads the three masks; these are the standard red, green and blue positions,
    // the same layout as plain 32-bit.
    b.compression = 3;
    b.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    ASSERT_TRUE(Read(b, out));
    EXPECT_EQ(out.Pixel(0, 0), Bgr(1, 2, 3));
    b.headerSize = 124;
    ASSERT_TRUE(Read(b, out));
    EXPECT_EQ(out.Pixel(1, 0), Bgr(4, 5, 6));
}

TEST(ReadBmp, PalettedPictures) {
    Bitmap out;
    // 8-bit with a palette of three colours; index 7 lies outside it and reads as black.
    BmpBuilder b8;
    b8.bits = 8;
    b8.width = 4;
    b8.height = 1;
    b8.coloursUsed = 3;
    // Each entry is stored blue-lowest, so 0x00112233 reads as red 0x11, green 0x22, blue 0x33.
    b8.palette = {0x00112233, 0x00445566, 0x00778899};
    b8.pixels = {2, 0, 1, 7};
    ASSERT_TRUE(Read(b8, out));
    EXPECT_EQ(out.Pixel(0, 0), MakeColour(0x77, 0x88, 0x99));
    EXPECT_EQ(out.Pixel(1, 0), MakeColour(0x11, 0x22, 0x33));
    EXPECT_EQ(out.Pixel(2, 0), MakeColour(0x44, 0x55, 0x66));
    EXPECT_EQ(out.Pixel(3, 0), plat::kBlack);

    // 4-bit: high nibble first; 5 pixels in 3 bytes, padded to 4.
    BmpBuilder b4;
    b4.bits = 4;
    b4.width = 5;
    b4.height = 1;
    b4.palette.assign(16, 0);
    b4.palette[1] = 0x00FF0000;
    b4.palette[15] = 0x000000FF;
    // 0x1F gives indices 1 and 15, 0x01 gives 0 and 1, and 0xF0 gives 15 for pixel 4; its low
    // nibble and the last byte are padding.
    b4.pixels = {0x1F, 0x01, 0xF0, 0};
    ASSERT_TRUE(Read(b4, out));
    EXPECT_EQ(out.Pixel(0, 0), plat::kRed);
    EXPECT_EQ(out.Pixel(1, 0), plat::kBlue);
    EXPECT_EQ(out.Pixel(2, 0), plat::kBlack);
    EXPECT_EQ(out.Pixel(3, 0), plat::kRed);
    EXPECT_EQ(out.Pixel(4, 0), plat::kBlue);

    // 1-bit: most significant bit first; 10 pixels over two rows.
    BmpBuilder b1;
    b1.bits = 1;
    b1.width = 10;
    b1.height = 2;
    b1.palette = {0x00000000, 0x00FFFFFF};
    b1.pixels = {0b10000000, 0b01000000, 0, 0,   // bottom row: pixels 0 and 9 white
                 0b01010101, 0b00000000, 0, 0};  // top row: odd pixels white
    ASSERT_TRUE(Read(b1, out));
    // The bottom row is stored first, so it is row 1; pixel 9 is the second-highest bit of its
    // second byte.
    EXPECT_EQ(out.Pixel(0, 1), plat::kWhite);
    EXPECT_EQ(out.Pixel(9, 1), plat::kWhite);
    EXPECT_EQ(out.Pixel(8, 1), plat::kBlack);
    // The top row's first byte 01010101 makes pixels 1, 3, 5 and 7 white; its second byte is 0, so
    // pixels 8 and 9 are black.
    EXPECT_EQ(out.Pixel(1, 0), plat::kWhite);
    EXPECT_EQ(out.Pixel(2, 0), plat::kBlack);
    EXPECT_EQ(out.Pixel(9, 0), plat::kBlack);
}

TEST(ReadBmp, EveryMalformedHeaderIsRefusedAndLeavesTheBitmapAlone) {
    struct Case { const char* what; std::function<void(BmpBuilder&)> spoil; };
    // Each case spoils one thing in a fresh Valid24, through the builder's fields or its spoil
    // hook on the finished bytes.
    const Case cases[] = {
        {"too short", [](BmpBuilder& b) { b.spoil = [](auto& v) { v.resize(17); }; }},
        {"not BM", [](BmpBuilder& b) { b.spoil = [](auto& v) { v[1] = 'A'; }; }},
        {"core header", [](BmpBuilder& b) { b.headerSize = 12; }},
        {"unknown header size", [](BmpBuilder& b) { b.headerSize = 64; }},
        {"header past the end", [](BmpBuilder& b) { b.spoil = [](auto& v) { v.resize(40); }; }},
        {"two planes", [](BmpBuilder& b) { b.planes = 2; }},
        {"width 0", [](BmpBuilder& b) { b.width = 0; }},
        {"negative width", [](BmpBuilder& b) { b.width = -3; }},
        {"height 0", [](BmpBuilder& b) { b.height = 0; }},
        {"height INT_MIN", [](BmpBuilder& b) { b.height = INT32_MIN; }},
        {"16 bits", [](BmpBuilder& b) { b.bits = 16; }},
        {"2 bits", [](BmpBuilder& b) { b.bits = 2; }},
        {"run-length compressed", [](BmpBuilder& b) { b.compression = 1; }},
        {"masks on 24 bits", [](BmpBuilder& b) { b.compression = 3; b.masks = {0xFF0000, 0xFF00, 0xFF}; }},
        {"odd masks", [](BmpBuilder& b) {
             // Masks in reverse order (blue in the high byte) are refused, so only the standard
             // layout is accepted.
             b.bits = 32; b.width = 2; b.height = 1; b.compression = 3; b.masks = {0xFF, 0xFF00, 0xFF0000};
             b.pixels.assign(8, 0); }},
        {"masks past the end", [](BmpBuilder& b) {
             // Cutting the file to 60 bytes leaves only 6 of the 12 mask bytes after the 54-byte
             // header.
             b.bits = 32; b.width = 1; b.height = 1; b.compression = 3; b.pixels.clear();
             b.spoil = [](auto& v) { v.resize(60); }; }},
        {"more colours than bits allow", [](BmpBuilder& b) {
             b.bits = 1; b.width = 1; b.height = 1; b.coloursUsed = 3; b.palette.assign(3, 0); b.pixels.assign(4, 0); }},
        {"huge colour count", [](BmpBuilder& b) {
             b.bits = 8; b.width = 1; b.height = 1; b.coloursUsed = 0xFFFFFFFF; b.pixels.assign(4, 0); }},
        {"palette past the pixels", [](BmpBuilder& b) {
             b.bits = 8; b.width = 4; b.height = 1; b.coloursUsed = 2; b.palette = {1, 2};
             // offsetAdjust -4 points the pixel offset at the second palette entry, inside the
             // palette.
             b.pixels = {0, 1, 0, 1}; b.offsetAdjust = -4; }},
        {"palette past the end", [](BmpBuilder& b) {
             // With no colour count, only two entries stored and no pixels, the palette an 8-bit
             // picture needs runs past the data.
             b.bits = 8; b.width = 4; b.height = 1; b.palette = {1, 2}; b.pixels.clear(); }},
        {"pixel offset inside the header", [](BmpBuilder& b) { b.offsetAdjust = -20; }},
        {"pixel offset past the end", [](BmpBuilder& b) { b.offsetAdjust = 1000; }},
        {"pixel offset beyond 4 GB", [](BmpBuilder& b) { b.spoil = [](auto& v) { v[13] = 0xFF; }; }},
        {"last row's padding missing", [](BmpBuilder& b) { b.pixels.resize(b.pixels.size() - 1); }},
        {"height larger than the data", [](BmpBuilder& b) { b.height = 3; }},
        {"100000 x 100000", [](BmpBuilder& b) { b.width = 100000; b.height = 100000; }},
        {"65536 x 65536 (wraps in 32 bits)", [](BmpBuilder& b) { b.width = 65536; b.height = -65536; }},
        {"2^31-1 wide", [](BmpBuilder& b) { b.width = INT32_MAX; b.height = 1; b.bits = 1; }},
    };
    for (const Case& c : cases) {
        BmpBuilder b = Valid24();
        c.spoil(b);
        // The prefilled 1 × 1 red Bgrx32 bitmap differs from every result in this test, so any
        // write by a refused read shows up in the three checks.
        Bitmap out(1, 1, PixelFormat::Bgrx32);
        out.SetPixel(0, 0, plat::kRed);
        EXPECT_FALSE(Read(b, out)) << c.what;
        EXPECT_EQ(out.Width(), 1) << c.what;
        EXPECT_EQ(out.Format(), PixelFormat::Bgrx32) << c.what;
        EXPECT_EQ(out.Pixel(0, 0), plat::kRed) << c.what;
    }
    Bitmap out;
    EXPECT_FALSE(ReadBmp(nullptr, 100, out));
}

TEST(ReadBmpFile, ReadsAFileAndFailsOnAMissingOne) {
    testsupport::TempDir dir;
    const auto bytes = Valid24().Bytes();
    // The temporary ofstream is flushed and closed at the end of this statement, before the file
    // is read.
    std::ofstream(dir / "sum.xbi", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Bitmap out;
    ASSERT_TRUE(ReadBmpFile((dir / "sum.xbi").string(), out));
    EXPECT_EQ(out.Pixel(2, 1), Bgr(7, 8, 9));
    EXPECT_FALSE(ReadBmpFile((dir / "missing.xbi").string(), out));
    // The failed read of the missing file keeps the 3 × 2 picture read just before.
    EXPECT_EQ(out.Width(), 3);
}
