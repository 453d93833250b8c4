// The display object: the set chosen from the screen size, conversions and backgrounds.
#include <gtest/gtest.h>

#include <fstream>

#include "StartupHarness.h"
#include "app/CDisplay.h"
#include "gfx/Jpeg.h"
#include "platform/Bitmap.h"
#include "support/Paths.h"

namespace startuptest {
namespace {

// One screen size and what the display must derive from it; in these cases mode 4 goes only to
// screens at least 1024x768, and every other screen gets mode 2 with an 800x600 set.
struct ScreenCase {
    int width, height;
    // Offsets centre the set on the screen: for 1023x768 in mode 2, (1023 - 800) / 2 = 111.5
    // truncates to 111 and (768 - 600) / 2 = 84.
    int mode, offsetX, offsetY, setWidth, setHeight;
    // True when the screen is narrower or shorter than the 800x600 set, as with 800x599 and
    // 799x600.
    bool tooSmall;
};

class DisplaySets : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(DisplaySets, ChoosesTheSetAndCentresIt) {
    const ScreenCase c = GetParam();
    const CDisplay d(plat::Size{c.width, c.height});
    EXPECT_EQ(d.ScreenWidth, c.width);
    EXPECT_EQ(d.ScreenHeight, c.height);
    EXPECT_EQ(d.Mode, c.mode);
    EXPECT_EQ(d.OffsetX, c.offsetX);
    EXPECT_EQ(d.OffsetY, c.offsetY);
    EXPECT_EQ(d.SetWidth, c.setWidth);
    EXPECT_EQ(d.SetHeight, c.setHeight);
    EXPECT_EQ(d.ScreenTooSmall(), c.tooSmall);
}

// Below the smallest set the offsets go negative: 640x480 gives (640 - 800) / 2 = -80 and (480 -
// 600) / 2 = -60, and the set stays 800x600.
INSTANTIATE_TEST_SUITE_P(Screens, DisplaySets,
                         ::testing::Values(ScreenCase{1024, 768, 4, 0, 0, 1024, 768, false},
                                           ScreenCase{1024, 600, 2, 112, 0, 800, 600, false},
                                           ScreenCase{1023, 768, 2, 111, 84, 800, 600, false},
                                           ScreenCase{1280, 1024, 4, 128, 128, 1024, 768, false},
                                           ScreenCase{800, 600, 2, 0, 0, 800, 600, false},
                                           ScreenCase{800, 599, 2, 0, 0, 800, 600, true},
                                           ScreenCase{799, 600, 2, 0, 0, 800, 600, true},
                                           ScreenCase{640, 480, 2, -80, -60, 800, 600, true}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

struct ConvertCase {
    int currentMode;  // 2 on an 800x600 screen, 4 on 1024x768
    int designMode;
    int value;
    int expected;
};

class DisplayConvert : public ::testing::TestWithParam<ConvertCase> {};

// The expected values match multiplying by the target size before dividing by the design size: 477
// from mode 4 to mode 2 is 477 * 800 / 1024 = 372.65, so 372, where dividing first would give 0.
TEST_P(DisplayConvert, MultipliesFirstAndTruncatesTowardZero) {
    const ConvertCase c = GetParam();
    const CDisplay d(c.currentMode == 2 ? plat::Size{800, 600} : plat::Size{1024, 768});
    EXPECT_EQ(d.Convert(c.designMode, c.value), c.expected);
    // y starts as the negated value, so ConvertPair must give the mirrored result on both signs at
    // once, which holds only because truncation is toward zero.
    int x = c.value, y = -c.value;
    d.ConvertPair(c.designMode, x, y);
    EXPECT_EQ(x, c.expected);
    EXPECT_EQ(y, -c.expected);
}

// Negative values truncate toward zero: -100 gives -78.125, so -78, and -7 from mode 2 to mode 4
// gives -8.96, so -8; equal modes leave the value unchanged.
INSTANTIATE_TEST_SUITE_P(Values, DisplayConvert,
                         ::testing::Values(ConvertCase{2, 4, 477, 372}, ConvertCase{2, 4, 659, 514},
                                           ConvertCase{4, 2, 720, 921}, ConvertCase{2, 4, -1, 0},
                                           ConvertCase{2, 4, -100, -78}, ConvertCase{2, 2, 333, 333},
                                           ConvertCase{4, 4, 333, 333}, ConvertCase{4, 2, -7, -8}));

// A 40x30 picture, each pixel of its own colour, written as a JPEG file.
void WritePicture(const std::filesystem::path& path, plat::Bitmap& decoded) {
    // The first component is x * 6 and the second y * 8, at most 234 and 232, so neighbouring
    // pixels differ and none is black.
    plat::Bitmap picture(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) picture.SetPixel(x, y, plat::MakeColour(x * 6, y * 8, 200));
    // Quality 95 JPEG is lossy, so the tests compare against the pixels read back from the file,
    // not the drawn ones.
    const std::vector<uint8_t> bytes = EncodeJpeg(picture, 95);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_TRUE(DecodeJpegFile(path.string(), decoded));
}

TEST(DisplayBackground, DrawsThePictureUnscaledAtTheSetsOffsetOnBlack) {
    testsupport::TempDir temp;
    plat::Bitmap picture;
    WritePicture(temp / "bg.xji", picture);
    const CDisplay d(plat::Size{1024, 600});  // the 800x600 set at (112, 0)
    // Starting at 5x5 lets the checks below show that LoadBackground resizes the bitmap to the
    // whole screen.
    plat::Bitmap background(5, 5);
    d.LoadBackground(background, (temp / "bg.xji").string());
    ASSERT_EQ(background.Width(), 1024);
    ASSERT_EQ(background.Height(), 600);
    // The picture's corners land one to one at (112, 0) and (151, 29), so nothing is scaled.
    EXPECT_EQ(background.Pixel(112, 0), picture.Pixel(0, 0));
    EXPECT_EQ(background.Pixel(112 + 39, 29), picture.Pixel(39, 29));
    // One pixel past each edge of the picture, and the far screen corner, stay black.
    EXPECT_EQ(background.Pixel(111, 0), plat::kBlack);
    EXPECT_EQ(background.Pixel(112 + 40, 0), plat::kBlack);
    EXPECT_EQ(background.Pixel(112, 30), plat::kBlack);
    EXPECT_EQ(background.Pixel(1023, 599), plat::kBlack);
}

class DisplayBackgroundWithout : public ::testing::TestWithParam<std::string> {};

// A missing or undecodable file is no error: the bitmap is the black screen.
TEST_P(DisplayBackgroundWithout, UsablePictureIsAllBlack) {
    testsupport::TempDir temp;
    const std::filesystem::path path = temp / "bg.xji";
    // The empty case writes no file, so the load sees a missing file; the other writes a few bytes
    // the decoder rejects.
    if (!GetParam().empty()) std::ofstream(path, std::ios::binary) << GetParam();
    const CDisplay d(plat::Size{1280, 1024});
    // A 3x3 bitmap with a red pixel shows the result is resized and wiped rather than kept.
    plat::Bitmap background(3, 3);
    background.SetPixel(0, 0, plat::kRed);
    d.LoadBackground(background, path.string());
    ASSERT_EQ(background.Width(), 1280);
    ASSERT_EQ(background.Height(), 1024);
    // On 1280x1024 the set starts at (128, 128), so these points include the set's corner and the
    // centre, and all must still be black.
    for (const auto& [x, y] : {std::pair{0, 0}, {128, 128}, {640, 512}, {1279, 1023}})
        EXPECT_EQ(background.Pixel(x, y), plat::kBlack) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Files, DisplayBackgroundWithout,
                         ::testing::Values(std::string(), std::string("\xFF\xD8\xFF\xE0 cut short")));

}  // namespace
}  // namespace startuptest
