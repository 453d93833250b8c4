/*
 * Tests the JPEG encoder and decoders: round trips with size and colour tolerances, identical
 * output for every pixel format, libjpeg greyscale input, and damaged bytes or files. After every
 * failed decode, the sentinel bitmap must be exactly as it was. CJpegImage is tested last,
 * including that it stops drawing once it is empty.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include <jpeglib.h>

#include "gfx/Jpeg.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "support/Paths.h"

using plat::Bitmap;
using plat::PixelFormat;

namespace {

// A smooth picture that JPEG keeps close to the original.
std::unique_ptr<Bitmap> Gradient(int w, int h, PixelFormat format = PixelFormat::Bgr24) {
    // Channels stay in range for the sizes used: at 40×30, red ends at 196, green at 147 and blue
    // at 122.
    auto b = std::make_unique<Bitmap>(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->SetPixel(x, y, plat::MakeColour(40 + 4 * x, 60 + 3 * y, 200 - 2 * x));
    return b;
}

// Largest difference in any one channel over a's extent; b must be at least as large.
int MaxDifference(const Bitmap& a, const Bitmap& b) {
    int worst = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const plat::Colour p = a.Pixel(x, y), q = b.Pixel(x, y);
            worst = std::max({worst, std::abs(plat::RedOf(p) - plat::RedOf(q)),
                              std::abs(plat::GreenOf(p) - plat::GreenOf(q)),
                              std::abs(plat::BlueOf(p) - plat::BlueOf(q))});
        }
    return worst;
}

// A one-component JPEG, written with the library directly.
std::vector<uint8_t> EncodeGrey(int w, int h) {
    // libjpeg's standard error manager handles errors here, which is enough for valid fixed input.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates the output buffer itself, so it is copied out and freed with
    // std::free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(w);
    for (int y = 0; y < h; ++y) {
        // 16*y + x makes each pixel value unique, with a maximum of 119 at 8×8.
        for (int x = 0; x < w; ++x) row[x] = static_cast<uint8_t>(16 * y + x);
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A bitmap a failed decode must leave exactly as it was.
std::unique_ptr<Bitmap> Sentinel() {
    // A 2×3 Bgrx32 bitmap, white except one red pixel, so a changed size, format or pixel shows.
    auto b = std::make_unique<Bitmap>(2, 3, PixelFormat::Bgrx32);
    b->SetPixel(1, 2, plat::kRed);
    return b;
}

void ExpectSentinel(const Bitmap& b) {
    EXPECT_EQ(b.Width(), 2);
    EXPECT_EQ(b.Height(), 3);
    EXPECT_EQ(b.Format(), PixelFormat::Bgrx32);
    EXPECT_EQ(b.Pixel(1, 2), plat::kRed);
    EXPECT_EQ(b.Pixel(0, 0), plat::kWhite);
}

}  // namespace

TEST(Jpeg, RoundTripKeepsSizeAndColoursAndEncodesDeterministically) {
    auto picture = Gradient(37, 23);
    const std::vector<uint8_t> bytes = EncodeJpeg(*picture, 95);
    ASSERT_GT(bytes.size(), 100u);
    // The same input and quality must give identical bytes, and a different quality must give
    // different bytes.
    EXPECT_EQ(bytes, EncodeJpeg(*picture, 95));
    EXPECT_NE(bytes, EncodeJpeg(*picture, 50));

    Bitmap out;
    std::string error;
    ASSERT_TRUE(DecodeJpeg(bytes.data(), bytes.size(), out, &error)) << error;
    EXPECT_EQ(out.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(out.Width(), 37);
    EXPECT_EQ(out.Height(), 23);
    EXPECT_LE(MaxDifference(out, *picture), 6);
}

TEST(Jpeg, EveryPixelFormatEncodesItsColours) {
    auto bgr = Gradient(16, 9);
    auto bgrx = Gradient(16, 9, PixelFormat::Bgrx32);
    const auto reference = EncodeJpeg(*bgr, 90);
    // A 24-bit and a 32-bit copy of the same picture must encode to the same bytes.
    EXPECT_EQ(EncodeJpeg(*bgrx, 90), reference);

    Bitmap grey(16, 9, PixelFormat::Grey8), greyAsColour(16, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 16; ++x) {
            grey.ScanLine(y)[x] = static_cast<uint8_t>(x * 9 + y);
            // The colour copy takes each grey level through the Grey8 palette, so both encode the
            // same colours.
            greyAsColour.SetPixel(x, y, grey.Palette()[x * 9 + y]);
        }
    EXPECT_EQ(EncodeJpeg(grey, 90), EncodeJpeg(greyAsColour, 90));
    EXPECT_TRUE(EncodeJpeg(Bitmap(), 90).empty());
    // Quality 500 gives the same bytes as 100, so values above 100 are clamped.
    EXPECT_EQ(EncodeJpeg(*bgr, 500), EncodeJpeg(*bgr, 100));  // quality is clamped
}

TEST(Jpeg, GreyPicturesDecodeToTwentyFourBitGrey) {
    const auto bytes = EncodeGrey(8, 8);
    Bitmap out;
    ASSERT_TRUE(DecodeJpeg(bytes.data(), bytes.size(), out, nullptr));
    EXPECT_EQ(out.Format(), PixelFormat::Bgr24);
    ASSERT_EQ(out.Width(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const plat::Colour c = out.Pixel(x, y);
            ASSERT_EQ(plat::RedOf(c), plat::BlueOf(c));
            ASSERT_EQ(plat::GreenOf(c), plat::BlueOf(c));
            ASSERT_NEAR(plat::BlueOf(c), 16 * y + x, 2);
        }
}

TEST(Jpeg, DamagedDataFailsAndLeavesTheBitmapAlone) {
    const auto good = EncodeJpeg(*Gradient(40, 30), 90);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> cases;
    for (size_t keep : {size_t{2}, size_t{20}, good.size() / 2, good.size() - 2})
        cases.emplace_back("truncated to " + std::to_string(keep),
                           std::vector<uint8_t>(good.begin(), good.begin() + keep));
    std::mt19937 rng(5);
    std::vector<uint8_t> garbage(500);
    for (auto& b : garbage) b = static_cast<uint8_t>(rng());
    cases.emplace_back("garbage", garbage);
    cases.emplace_back("text", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'g'});
    // A frame header announcing 60000 x 60000 pixels.
    std::vector<uint8_t> huge = good;
    for (size_t i = 0; i + 9 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            // 0xFF 0xC0 is the baseline frame marker. After its two length bytes and one precision
            // byte come the height at i+5 and the width at i+7.
            huge[i + 5] = huge[i + 7] = 0xEA;
            huge[i + 6] = huge[i + 8] = 0x60;
            break;
        }
    cases.emplace_back("huge frame", huge);

    for (const auto& [what, bytes] : cases) {
        auto out = Sentinel();
        std::string error;
        EXPECT_FALSE(DecodeJpeg(bytes.data(), bytes.size(), *out, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        ExpectSentinel(*out);
    }
    auto out = Sentinel();
    // Null data with a null error pointer must also fail without touching the bitmap.
    EXPECT_FALSE(DecodeJpeg(nullptr, 0, *out, nullptr));
    ExpectSentinel(*out);
}

TEST(Jpeg, FilesDecodeAndMissingOrBrokenFilesFail) {
    testsupport::TempDir dir;
    const auto good = EncodeJpeg(*Gradient(12, 10), 95);
    WriteFile(dir / "ok.xji", good);
    WriteFile(dir / "cut.xji", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2));
    WriteFile(dir / "empty.xji", {});

    Bitmap out;
    ASSERT_TRUE(DecodeJpegFile((dir / "ok.xji").string(), out));
    EXPECT_EQ(out.Width(), 12);
    EXPECT_EQ(out.Height(), 10);

    for (const char* name : {"missing.xji", "cut.xji", "empty.xji"}) {
        auto kept = Sentinel();
        std::string error;
        EXPECT_FALSE(DecodeJpegFile((dir / name).string(), *kept, &error)) << name;
        // The error message must name the file that failed.
        EXPECT_NE(error.find(name), std::string::npos) << error;
        ExpectSentinel(*kept);
    }
    EXPECT_FALSE(DecodeJpegFile(dir.Path().string(), out));  // a folder is not a picture
}

TEST(CJpegImage, HoldsAPictureCompressedAndDrawsIt) {
    CJpegImage image;
    EXPECT_TRUE(image.Empty());
    auto picture = Gradient(20, 14);
    ASSERT_TRUE(image.Assign(*picture));
    EXPECT_FALSE(image.Empty());
    EXPECT_EQ(image.Width(), 20);
    EXPECT_EQ(image.Height(), 14);

    Bitmap decoded;
    ASSERT_TRUE(image.DecodeTo(decoded));
    EXPECT_LE(MaxDifference(decoded, *picture), 6);

    // Drawn at (10, 5), the 20×14 picture covers x 10–29 and y 5–18; the checks just outside stay
    // white.
    Bitmap screen(40, 30, PixelFormat::Bgrx32);
    image.Draw(screen.GetCanvas(), 10, 5);
    EXPECT_EQ(screen.Pixel(9, 5), plat::kWhite);
    EXPECT_EQ(screen.Pixel(10, 5), decoded.Pixel(0, 0));
    EXPECT_EQ(screen.Pixel(29, 18), decoded.Pixel(19, 13));
    EXPECT_EQ(screen.Pixel(30, 18), plat::kWhite);

    // Assigning an empty bitmap fails and leaves the image empty.
    EXPECT_FALSE(image.Assign(Bitmap()));
    EXPECT_TRUE(image.Empty());
    auto kept = Sentinel();
    EXPECT_FALSE(image.DecodeTo(*kept));
    ExpectSentinel(*kept);
    image.Draw(screen.GetCanvas(), 0, 0);
    // Drawing the empty image changed nothing, so the earlier picture is still there.
    EXPECT_EQ(screen.Pixel(10, 5), decoded.Pixel(0, 0));
}
