// The zoom view: where the frame and the picture window go, what is blended where, the word said
// with its pause, the screen given back exactly, and a frame or mask that did not load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gfx/CBlad.h"
#include "gfx/CZoom.h"
#include "support/ZoomWords.h"
#include "gfx/Jpeg.h"
#include "platform/Bitmap.h"
#include "support/Paths.h"

namespace {

constexpr plat::Colour kWindowColour = plat::MakeColour(200, 180, 20);
constexpr plat::Colour kWorkColour = plat::MakeColour(10, 120, 30);

constexpr plat::Colour kFrame = plat::MakeColour(200, 40, 40);
constexpr plat::Colour kPicture = plat::MakeColour(20, 40, 220);

bool Near(plat::Colour a, plat::Colour b) {
    return std::abs(plat::RedOf(a) - plat::RedOf(b)) <= 8 && std::abs(plat::GreenOf(a) - plat::GreenOf(b)) <= 8 &&
           std::abs(plat::BlueOf(a) - plat::BlueOf(b)) <= 8;
}

std::unique_ptr<plat::Bitmap> Flat(int width, int height, plat::Colour colour, plat::PixelFormat format) {
    auto flat = std::make_unique<plat::Bitmap>(width, height, format);
    flat->GetCanvas().BrushColour = colour;
    flat->GetCanvas().FillRect(plat::Rect{0, 0, width, height});
    return flat;
}

// A picture file of the program folder, which is the current folder.
void WriteJpeg(const std::string& relative, int width, int height, plat::Colour colour) {
    const std::filesystem::path path = std::filesystem::current_path() / relative;
    std::filesystem::create_directories(path.parent_path());
    const std::vector<uint8_t> bytes = EncodeJpeg(*Flat(width, height, colour, plat::PixelFormat::Bgr24), 95);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A program folder of its own, a window of one colour and its off-screen copy of another.
class ZoomTest : public ::testing::Test {
protected:
    ZoomTest() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.Path()); }
    ~ZoomTest() override { std::filesystem::current_path(previous_); }

    // An opaque frame (the same drawing over black and over white) and a white mask.
    void WriteFrame(int set, plat::Size frame, plat::Size window) {
        WriteJpeg(CZoom::FrameOverBlackPath(set), frame.Width, frame.Height, kFrame);
        WriteJpeg(CZoom::FrameOverWhitePath(set), frame.Width, frame.Height, kFrame);
        WriteJpeg(CZoom::MaskPath(set), window.Width, window.Height, plat::kWhite);
    }

    std::unique_ptr<CZoom> MakeZoom(int set) {
        return std::make_unique<CZoom>(set, window->GetCanvas(), *work, testsupport::LoggedZoomWords(log, kPicture));
    }

    testsupport::TempDir dir_;
    std::filesystem::path previous_;
    std::unique_ptr<plat::Bitmap> window = Flat(1024, 768, kWindowColour, plat::PixelFormat::Bgr24);
    std::unique_ptr<plat::Bitmap> work = Flat(1024, 768, kWorkColour, plat::PixelFormat::Bgrx32);
    std::vector<std::string> log;
};

TEST_F(ZoomTest, TheFrameIsCentredOnThePointAndThePictureFillsItsWindow) {
    WriteFrame(2, {300, 250}, {200, 150});
    const auto zoom = MakeZoom(2);
    zoom->ShowWord("sanki", 400, 300);
    EXPECT_EQ(zoom->ZoomRect(), plat::Rect::FromSize(250, 175, 300, 250));
    EXPECT_EQ(zoom->WindowOffset(), (plat::Point{29, 22}));
    EXPECT_EQ(log, std::vector<std::string>{"picture sanki 200x150"});
    EXPECT_TRUE(Near(window->Pixel(250, 175), kFrame));
    EXPECT_TRUE(Near(window->Pixel(278, 196), kFrame));
    EXPECT_TRUE(Near(window->Pixel(279, 197), kPicture));
    EXPECT_TRUE(Near(window->Pixel(279 + 199, 197 + 149), kPicture));
    EXPECT_TRUE(Near(window->Pixel(279 + 200, 197 + 149), kFrame));
    EXPECT_EQ(window->Pixel(249, 175), kWindowColour);
    EXPECT_EQ(window->Pixel(550, 300), kWindowColour);

    zoom->SayWord();
    EXPECT_EQ(log, (std::vector<std::string>{"picture sanki 200x150", "say sanki", "pause 400"}));
    zoom->HideView();
    // The background bitmap, not what the window showed before, comes back under the view.
    for (int y = 175; y < 425; y += 3)
        for (int x = 250; x < 550; x += 3) ASSERT_EQ(window->Pixel(x, y), work->Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(window->Pixel(249, 300), kWindowColour);
    EXPECT_EQ(window->Pixel(550, 300), kWindowColour);
}

TEST_F(ZoomTest, AFrameThatDidNotLoadShowsNothingAndAMissingMaskIsAnError) {
    WriteJpeg(CZoom::MaskPath(4), 288, 216, plat::kWhite);
    const auto zoom = MakeZoom(4);
    EXPECT_EQ(zoom->FrameRect(), plat::Rect{});
    zoom->ShowWord("sanki", 400, 300);
    zoom->HideView();
    EXPECT_EQ(window->Pixel(400, 300), kWindowColour);
    EXPECT_THROW(MakeZoom(2), CBlad);
}

}  // namespace
