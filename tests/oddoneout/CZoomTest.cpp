// The zoom view: where the frame and the picture window go, what is blended where, the word said
// with its pause, the screen given back exactly, and a frame or mask that did not load.
#include <gtest/gtest.h>

#include <cstdlib>

#include "OddOneOutFixtures.h"
#include "gfx/CBlad.h"
#include "gfx/CZoom.h"

namespace oddoneouttest {
namespace {

// The frame and picture colours lie far apart in every channel, so Near can tell them apart after
// JPEG loss.
constexpr plat::Colour kFrame = plat::MakeColour(200, 40, 40);
constexpr plat::Colour kPicture = plat::MakeColour(20, 40, 220);

// A difference of up to 8 per channel passes, to absorb JPEG compression in the written frame
// files.
bool Near(plat::Colour a, plat::Colour b) {
    return std::abs(plat::RedOf(a) - plat::RedOf(b)) <= 8 && std::abs(plat::GreenOf(a) - plat::GreenOf(b)) <= 8 &&
           std::abs(plat::BlueOf(a) - plat::BlueOf(b)) <= 8;
}

class ZoomTest : public OddOneOutTest {
protected:
    // An opaque frame (the same drawing over black and over white) and a white mask.
    void WriteFrame(int set, plat::Size frame, plat::Size window) {
        // The frame drawn over black and the frame drawn over white are identical, so blending
        // between them should give the frame's own colour.
        WriteJpeg(CZoom::FrameOverBlackPath(set), frame.Width, frame.Height, kFrame);
        WriteJpeg(CZoom::FrameOverWhitePath(set), frame.Width, frame.Height, kFrame);
        WriteJpeg(CZoom::MaskPath(set), window.Width, window.Height, plat::kWhite);
    }

    // Each callback appends to log, so the tests can check the order in which pictures are
    // requested, words are said and pauses are made. LargePicture answers with a solid bitmap of
    // the requested size.
    std::unique_ptr<CZoom> MakeZoom(int set) {
        CZoom::Words words;
        words.LargePicture = [this](const std::string& name, int w, int h) {
            log.push_back("picture " + name + " " + std::to_string(w) + "x" + std::to_string(h));
            auto picture = std::make_unique<plat::Bitmap>(w, h);
            picture->GetCanvas().BrushColour = kPicture;
            picture->GetCanvas().FillRect(plat::Rect{0, 0, w, h});
            return picture;
        };
        words.Say = [this](const std::string& name) { log.push_back("say " + name); };
        words.Pause = [this](int ms) { log.push_back("pause " + std::to_string(ms)); };
        // host.work is the background bitmap that HideView copies back onto the window.
        return std::make_unique<CZoom>(set, host.WindowCanvas(), host.work, std::move(words));
    }

    std::vector<std::string> log;
};

TEST_F(ZoomTest, TheFrameIsCentredOnThePointAndThePictureFillsItsWindow) {
    WriteFrame(2, {300, 250}, {200, 150});
    const auto zoom = MakeZoom(2);
    zoom->ShowWord("sanki", 400, 300);
    // The 300x250 frame is centred on (400, 300): 400-150 = 250 and 300-125 = 175.
    EXPECT_EQ(zoom->ZoomRect(), plat::Rect::FromSize(250, 175, 300, 250));
    // The picture starts at 250+29 = 279 and 175+22 = 197, so (278, 196) is still frame and (279,
    // 197) is picture.
    EXPECT_EQ(zoom->WindowOffset(), (plat::Point{29, 22}));
    EXPECT_EQ(log, std::vector<std::string>{"picture sanki 200x150"});
    EXPECT_TRUE(Near(host.window.Pixel(250, 175), kFrame));
    EXPECT_TRUE(Near(host.window.Pixel(278, 196), kFrame));
    EXPECT_TRUE(Near(host.window.Pixel(279, 197), kPicture));
    EXPECT_TRUE(Near(host.window.Pixel(279 + 199, 197 + 149), kPicture));
    // 279+200 is one past the picture's 200-pixel width, so that pixel is frame again.
    EXPECT_TRUE(Near(host.window.Pixel(279 + 200, 197 + 149), kFrame));
    // Pixels just outside the zoom rectangle keep the window's colour.
    EXPECT_EQ(host.window.Pixel(249, 175), kWindowColour);
    EXPECT_EQ(host.window.Pixel(550, 300), kWindowColour);

    zoom->SayWord();
    // SayWord adds the word and then a 400 ms pause, after the picture request.
    EXPECT_EQ(log, (std::vector<std::string>{"picture sanki 200x150", "say sanki", "pause 400"}));
    zoom->HideView();
    // The background bitmap, not what the window showed before, comes back under the view.
    for (int y = 175; y < 425; y += 3)
        for (int x = 250; x < 550; x += 3) ASSERT_EQ(host.window.Pixel(x, y), host.work.Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(host.window.Pixel(249, 300), kWindowColour);
    EXPECT_EQ(host.window.Pixel(550, 300), kWindowColour);
}

// Set 4 gets only a mask, so its frame is missing: FrameRect is empty and showing a word draws
// nothing. Set 2 has no mask at all, so building its zoom throws CBlad.
TEST_F(ZoomTest, AFrameThatDidNotLoadShowsNothingAndAMissingMaskIsAnError) {
    WriteJpeg(CZoom::MaskPath(4), 288, 216, plat::kWhite);
    const auto zoom = MakeZoom(4);
    EXPECT_EQ(zoom->FrameRect(), plat::Rect{});
    zoom->ShowWord("sanki", 400, 300);
    zoom->HideView();
    EXPECT_EQ(host.window.Pixel(400, 300), kWindowColour);
    EXPECT_THROW(MakeZoom(2), CBlad);
}

TEST_F(ZoomTest, ARightClickOnACardZoomsItCentredOnTheCardAndSaysIt) {
    WriteFrame(4, {364, 274}, {288, 216});
    const auto zoom = MakeZoom(4);
    NewGame(GL_SS, POS_NAGLOS, 1);
    const plat::Rect first = game.CardRect(0);
    // A point just right of the first card falls in the gap, so nothing is zoomed or logged.
    EXPECT_FALSE(game.ZoomCard(*zoom, first.Right + 3, first.Top + 5));
    EXPECT_TRUE(log.empty());
    const plat::Rect card = game.CardRect(2);
    ASSERT_TRUE(game.ZoomCard(*zoom, card.Left + 1, card.Bottom - 1));
    const std::string name = game.CurrentTask().cards[2]->name;
    EXPECT_EQ(log, (std::vector<std::string>{"picture " + name + " 288x216", "say " + name, "pause 400"}));
    // The centre is taken from the large set's 93x126 card, and the 364x274 frame sits half its
    // size up and to the left of it.
    const int cx = card.Left + 93 / 2, cy = card.Top + 126 / 2;
    EXPECT_EQ(zoom->ZoomRect(), plat::Rect::FromSize(cx - 182, cy - 137, 364, 274));
    // Once ZoomCard returns, the card's centre shows the background again.
    EXPECT_EQ(host.window.Pixel(cx, cy), host.work.Pixel(cx, cy));
}

}  // namespace
}  // namespace oddoneouttest
