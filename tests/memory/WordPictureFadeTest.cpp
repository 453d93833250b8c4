// The fades of a found word's large picture: their steps and pace, the frame mask, and what they
// leave in the back buffer.
#include "games/memory/WordPictureFade.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/Resample.h"
#include "support/Paths.h"

namespace {

constexpr plat::Point kCorner{30, 40};

class WordPictureFadeTest : public ::testing::Test {
protected:
    WordPictureFadeTest() {
        // The left half of the frame shows the picture, the right half the background.
        PrepareBitmap(frame, 20, 10);
        frame.GetCanvas().BrushColour = plat::kBlack;
        frame.GetCanvas().FillRect(plat::Rect{10, 0, 20, 10});
        for (plat::Bitmap* b : {&background, &window, &backBuffer}) PrepareBitmap(*b, 100, 100);
        background.GetCanvas().BrushColour = plat::kBlack;
        background.GetCanvas().FillRect(plat::Rect{0, 0, 100, 100});
        backBuffer.GetCanvas().BrushColour = plat::kRed;
        backBuffer.GetCanvas().FillRect(plat::Rect{0, 0, 100, 100});
    }

    WordPictureFade::Surfaces Surfaces() {
        return WordPictureFade::Surfaces{background, window.GetCanvas(), backBuffer.GetCanvas(), [this](int ms) {
                                             pauses.push_back(ms);
                                             shown.push_back(window.Pixel(kCorner.X + 2, kCorner.Y + 2) & 0xFF);
                                             hidden.push_back(window.Pixel(kCorner.X + 15, kCorner.Y + 2));
                                         }};
    }

    plat::Bitmap frame, background, window, backBuffer;
    std::vector<int> pauses;
    std::vector<int> shown;  // red of the picture's part of the window at each step
    std::vector<plat::Colour> hidden;
    // No word picture exists under this name: the picture is white.
    const std::string name = "brak_takiego_slowa";
};

TEST_F(WordPictureFadeTest, FadesInInEightStepsAndLeavesThePictureInTheBackBuffer) {
    WordPictureFade fade(frame, kCorner);
    EXPECT_EQ(fade.Place(), plat::Rect::FromSize(30, 40, 20, 10));
    fade.FadeIn(name, Surfaces());
    EXPECT_EQ(pauses, std::vector<int>(8, 25));
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_EQ(shown.back(), 255);
    for (plat::Colour c : hidden) EXPECT_EQ(c, plat::kBlack);
    EXPECT_EQ(backBuffer.Pixel(kCorner.X + 2, kCorner.Y + 2), plat::kWhite);
    EXPECT_EQ(backBuffer.Pixel(kCorner.X + 15, kCorner.Y + 2), plat::kBlack);
    EXPECT_EQ(backBuffer.Pixel(kCorner.X - 1, kCorner.Y), plat::kRed);
}

TEST_F(WordPictureFadeTest, FadesOutInSevenStepsAndGivesTheBackBufferItsBackground) {
    WordPictureFade fade(frame, kCorner);
    fade.FadeOut(name, Surfaces());
    EXPECT_EQ(pauses, std::vector<int>(7, 25));
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(shown[i], shown[i - 1]);
    EXPECT_GT(shown.back(), 0);  // the last step still shows a trace; the next paint clears it
    EXPECT_EQ(backBuffer.Pixel(kCorner.X + 2, kCorner.Y + 2), plat::kBlack);
    EXPECT_EQ(backBuffer.Pixel(kCorner.X + 19, kCorner.Y + 9), plat::kBlack);
    EXPECT_EQ(backBuffer.Pixel(kCorner.X + 20, kCorner.Y + 10), plat::kRed);
}

TEST(WordPictureFadeOpacity, StepsOfAnEighth) {
    const int in[] = {31, 63, 95, 127, 159, 191, 223, 255};
    const int out[] = {223, 191, 159, 127, 95, 63, 31};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(WordPictureFade::FadeInOpacity(i), in[i - 1]);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(WordPictureFade::FadeOutOpacity(i), out[i - 1]);
}

TEST(WordPictureFadeFrame, AMissingFrameIsAFailureOfTheCaller) {
    testsupport::TempDir dir;
    EXPECT_ANY_THROW(WordPictureFade((dir / "R2_memObrM.xji").string(), kCorner));
}

}  // namespace
