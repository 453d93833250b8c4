// A right click on a card of the odd-one-out game zooms that card, centred on it, and says its word.
#include <gtest/gtest.h>

#include "OddOneOutFixtures.h"
#include "gfx/CZoom.h"
#include "support/ZoomWords.h"

namespace oddoneouttest {
namespace {

constexpr plat::Colour kFrame = plat::MakeColour(200, 40, 40);
constexpr plat::Colour kPicture = plat::MakeColour(20, 40, 220);

class CardZoomTest : public OddOneOutTest {
protected:
    // An opaque frame (the same drawing over black and over white) and a white mask.
    void WriteFrame(int set, plat::Size frame, plat::Size window) {
        WriteJpeg(CZoom::FrameOverBlackPath(set), frame.Width, frame.Height, kFrame);
        WriteJpeg(CZoom::FrameOverWhitePath(set), frame.Width, frame.Height, kFrame);
        WriteJpeg(CZoom::MaskPath(set), window.Width, window.Height, plat::kWhite);
    }

    std::unique_ptr<CZoom> MakeZoom(int set) {
        return std::make_unique<CZoom>(set, host.WindowCanvas(), host.work, testsupport::LoggedZoomWords(log, kPicture));
    }

    std::vector<std::string> log;
};

TEST_F(CardZoomTest, ARightClickOnACardZoomsItCentredOnTheCardAndSaysIt) {
    WriteFrame(4, {364, 274}, {288, 216});
    const auto zoom = MakeZoom(4);
    NewGame(GL_SS, POS_NAGLOS, 1);
    const plat::Rect first = game.CardRect(0);
    EXPECT_FALSE(game.ZoomCard(*zoom, first.Right + 3, first.Top + 5));
    EXPECT_TRUE(log.empty());
    const plat::Rect card = game.CardRect(2);
    ASSERT_TRUE(game.ZoomCard(*zoom, card.Left + 1, card.Bottom - 1));
    const std::string name = game.CurrentTask().cards[2]->name;
    EXPECT_EQ(log, (std::vector<std::string>{"picture " + name + " 288x216", "say " + name, "pause 400"}));
    const int cx = card.Left + 93 / 2, cy = card.Top + 126 / 2;
    EXPECT_EQ(zoom->ZoomRect(), plat::Rect::FromSize(cx - 182, cy - 137, 364, 274));
    EXPECT_EQ(host.window.Pixel(cx, cy), host.work.Pixel(cx, cy));
}

}  // namespace
}  // namespace oddoneouttest
