/*
 * Tests loading word pictures: large ones stored as JPEG at WordPicturePath and small ones as BMP
 * at SmallWordPicturePath. The fixture writes a ColumnPicture into a fresh program folder and
 * returns what the loader should see. Each test compares the loaded bitmap column by column with
 * that reference, which tells a plain copy, a middle crop, white side padding and resampling
 * apart. Missing files, damaged files and zero or negative sizes must still give a bitmap of the
 * requested size.
 */
#include "content/WordPictures.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ContentFixtures.h"
#include "gfx/Jpeg.h"
#include "gfx/Resample.h"
#include "platform/Bitmap.h"
#include "support/HeadlessApp.h"

namespace {

using contenttest::ColumnPicture;
using contenttest::ProgramFolder;

class WordPicturesTest : public ::testing::Test {
protected:
    // Writes the large picture of `name` and returns it as the program will decode it.
    std::unique_ptr<plat::Bitmap> WriteLarge(const std::string& name, int width, int height) {
        const auto picture = ColumnPicture(width, height);
        const std::vector<uint8_t> bytes = EncodeJpeg(*picture, 95);
        folder.Write(WordPicturePath(name), std::string(bytes.begin(), bytes.end()));
        auto decoded = std::make_unique<plat::Bitmap>();
        // The written file is decoded again so the reference has the same JPEG loss as the
        // loader's result. EXPECT is used rather than ASSERT, because ASSERT cannot return from a
        // function that returns a value.
        EXPECT_TRUE(DecodeJpegFile(WordPicturePath(name), *decoded));
        return decoded;
    }

    // BMP is lossless, so the source picture itself is returned as the reference. The
    // Data/exio200b folder, the directory of SmallWordPicturePath, is created before writing into
    // it.
    std::unique_ptr<plat::Bitmap> WriteSmall(const std::string& name, int width, int height) {
        auto picture = ColumnPicture(width, height);
        std::filesystem::create_directories(folder.Path() / "Data/exio200b");
        EXPECT_TRUE(testsupport::WriteBmp(*picture, folder.Path() / SmallWordPicturePath(name)));
        return picture;
    }

    // The ASSERTs end only this helper, not the test. The pixel loop stops at the first pixel that
    // is not white and reports its coordinates.
    static void ExpectWhite(const plat::Bitmap& bitmap, int width, int height) {
        ASSERT_EQ(bitmap.Width(), width);
        ASSERT_EQ(bitmap.Height(), height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) ASSERT_EQ(bitmap.Pixel(x, y), plat::kWhite) << x << "," << y;
        }
    }

    // True when column x of a equals column x + shift of b over the whole height.
    static bool SameColumn(const plat::Bitmap& a, int x, const plat::Bitmap& b, int bx) {
        // The loop runs over a's height, so b must be at least as tall, and bx must lie within b's
        // width.
        for (int y = 0; y < a.Height(); ++y) {
            if (a.Pixel(x, y) != b.Pixel(bx, y)) return false;
        }
        return true;
    }

    // Each test gets its own folder, and the loaders find the pictures written into it.
    ProgramFolder folder;
};

TEST_F(WordPicturesTest, Paths) {
    EXPECT_EQ(WordPicturePath("sum"), "Data/exio400j/sum.xji");
    EXPECT_EQ(SmallWordPicturePath("sum"), "Data/exio200b/sum.xbi");
}

TEST_F(WordPicturesTest, PictureOfTheRequestedSizeComesBackUnchanged) {
    const auto decoded = WriteLarge("sum", 400, 300);
    const auto picture = LoadWordPicture("sum", 400, 300);
    ASSERT_EQ(picture->Width(), 400);
    ASSERT_EQ(picture->Height(), 300);
    for (int x = 0; x < 400; ++x) ASSERT_TRUE(SameColumn(*picture, x, *decoded, x)) << x;
}

// A 640-wide picture cut to 400 starts at (640 − 400) / 2 = 120, so loaded column x equals decoded
// column x + 120.
TEST_F(WordPicturesTest, WiderPictureIsCroppedToItsMiddle) {
    const auto decoded = WriteLarge("sum", 640, 300);
    const auto picture = LoadWordPicture("sum", 400, 300);
    ASSERT_EQ(picture->Width(), 400);
    for (int x = 0; x < 400; ++x) ASSERT_TRUE(SameColumn(*picture, x, *decoded, x + 120)) << x;
}

// Cropping 401 to 400 would start at column 0, yet the loader scales. The result must match
// ResampleBitmap's output, and column 399 must differ from a plain copy.
TEST_F(WordPicturesTest, OneColumnTooManyIsScaledNotCropped) {
    auto decoded = WriteLarge("sum", 401, 300);
    const auto picture = LoadWordPicture("sum", 400, 300);
    auto scaled = CreateBlankBitmap(400, 300);
    ResampleBitmap(scaled.get(), decoded.get());
    for (int x = 0; x < 400; ++x) ASSERT_TRUE(SameColumn(*picture, x, *scaled, x)) << x;
    EXPECT_FALSE(SameColumn(*picture, 399, *decoded, 399));
}

// A 300-wide picture in 400 is offset by (400 − 300) / 2 = 50. Columns 50..349 carry source
// columns 0..299, and the probed columns 0, 49, 350 and 399 stay white.
TEST_F(WordPicturesTest, NarrowerPictureGetsWhiteSides) {
    const auto decoded = WriteLarge("sum", 300, 300);
    const auto picture = LoadWordPicture("sum", 400, 300);
    ASSERT_EQ(picture->Width(), 400);
    // The centred part starts 50 columns left of the picture; what lies outside is white.
    for (int x : {0, 49, 350, 399}) {
        for (int y : {0, 150, 299}) EXPECT_EQ(picture->Pixel(x, y), plat::kWhite) << x << "," << y;
    }
    for (int x = 50; x < 350; ++x) ASSERT_TRUE(SameColumn(*picture, x, *decoded, x - 50)) << x;
}

// For a real file, a zero or negative dimension still gives a bitmap, with negatives clamped to
// zero: {-5, 300} gives 0 x 300.
TEST_F(WordPicturesTest, MissingDamagedOrSizelessGivesWhite) {
    ExpectWhite(*LoadWordPicture("nothing", 70, 95), 70, 95);
    ExpectWhite(*LoadSmallWordPicture("nothing", 70, 95, 1), 70, 95);  // no outline either

    // Both files exist but cannot be read as images.
    folder.Write(WordPicturePath("broken"), "\xFF\xD8\xFF\xE0 not really a JPEG");
    folder.Write(SmallWordPicturePath("broken"), "BM broken");
    ExpectWhite(*LoadWordPicture("broken", 30, 20), 30, 20);
    ExpectWhite(*LoadSmallWordPicture("broken", 30, 20, 1), 30, 20);

    WriteLarge("sum", 400, 300);
    WriteSmall("sum", 150, 200);
    const std::pair<int, int> sizes[] = {{400, 0}, {0, 300}, {-5, 300}, {400, -1}};
    for (const auto& [w, h] : sizes) {
        for (const auto& picture : {LoadWordPicture("sum", w, h), LoadSmallWordPicture("sum", w, h, 1)}) {
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->Width(), std::max(w, 0));
            EXPECT_EQ(picture->Height(), std::max(h, 0));
        }
    }
}

// Unlike the large picture, one surplus column here is simply dropped, and the outline is drawn on
// all four edges.
TEST_F(WordPicturesTest, SmallPictureIsAlwaysCroppedAndOutlined) {
    const auto source = WriteSmall("sum", 151, 200);
    const auto picture = LoadSmallWordPicture("sum", 150, 200, 1);
    ASSERT_EQ(picture->Width(), 150);
    ASSERT_EQ(picture->Height(), 200);
    // 150 columns from column 0: a plain copy inside the outline, no scaling from 151.
    for (int x = 1; x < 149; ++x) {
        for (int y : {1, 100, 198}) ASSERT_EQ(picture->Pixel(x, y), source->Pixel(x, y)) << x;
    }
    // Rows 0 and 199 and columns 0 and 149 form the one-pixel outline.
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(picture->Pixel(i, 0), plat::kBlack);
        EXPECT_EQ(picture->Pixel(i, 199), plat::kBlack);
    }
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(picture->Pixel(0, i), plat::kBlack);
        EXPECT_EQ(picture->Pixel(149, i), plat::kBlack);
    }
}

// The outline width is in pixels: 0 leaves the corner as the source has it, and 3 blackens columns
// 0..2, so column 3 is the first column copied from the source.
TEST_F(WordPicturesTest, SmallPictureWithoutOutlineAndWideOutline) {
    const auto source = WriteSmall("sum", 150, 200);
    const auto plain = LoadSmallWordPicture("sum", 150, 200, 0);
    EXPECT_EQ(plain->Pixel(0, 0), source->Pixel(0, 0));
    const auto framed = LoadSmallWordPicture("sum", 150, 200, 3);
    EXPECT_EQ(framed->Pixel(2, 100), plat::kBlack);
    EXPECT_EQ(framed->Pixel(3, 100), source->Pixel(3, 100));
}

// The JPEG form keeps the requested 62 x 84 rather than the file's 150 x 200. A missing picture
// still yields an image of the requested width.
TEST_F(WordPicturesTest, SmallPictureAsJpegKeepsTheSize) {
    WriteSmall("sum", 150, 200);
    const auto image = LoadSmallWordPictureAsJpeg("sum", 62, 84, 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 62);
    EXPECT_EQ(image->Height(), 84);
    plat::Bitmap decoded;
    ASSERT_TRUE(image->DecodeTo(decoded));
    EXPECT_LT(plat::RedOf(decoded.Pixel(0, 40)), 40);  // the outline survives compression

    const auto missing = LoadSmallWordPictureAsJpeg("nothing", 62, 84, 1);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Width(), 62);
}

}  // namespace
