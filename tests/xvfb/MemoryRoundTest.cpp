// A round of the memory game in the real program on a virtual X display: tab 2 and start on the
// menu, two cards turned by clicks, then Esc and the summary. Screenshots of the board with the
// two cards up and of the summary are kept in <build>/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "RoundSupport.h"
#include "gfx/Jpeg.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace xvfbtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// The first two slots of the 6-card board in the 1024x768 set.
constexpr plat::Point kSlots[2] = {{229, 210}, {329, 210}};

TEST(MemoryRoundOnX, TwoCardsTurnedAndTheSummaryArePhotographed) {
    if (!GameBuiltWith("R3_Tmem2.xji")) GTEST_SKIP() << "the game with its data pack is not built";
    const fs::path spec = testsupport::GameDir() / "Data/Intf/Spec";
    VirtualDisplay display(kWidth, kHeight);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    plat::Bitmap back, board;
    plat::Bitmap ratings[3];
    ASSERT_TRUE(DecodeJpegFile((spec / "blkcard0.xji").string(), back));
    ASSERT_TRUE(DecodeJpegFile((spec / "R3_Tmem2.xji").string(), board));
    const char* ratingFiles[3] = {"mStatsB.xji", "mStatsM.xji", "mStatsG.xji"};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(DecodeJpegFile((spec / ratingFiles[i]).string(), ratings[i]));

    RealProgram program(display, {kWidth, kHeight});
    plat::Bitmap shot;
    ASSERT_TRUE(WaitForMenu(display, shot)) << "the main menu never showed";

    // Tab 2, start: the board of six card backs.
    StartFromMenu(display, 143);
    const bool boardSeen = WaitFor(display, shot, 30s, [&](const plat::Bitmap& s) {
        return Shows(s, back, kSlots[0]) && Shows(s, back, kSlots[1]);
    });
    ASSERT_TRUE(boardSeen) << "the memory board never showed";

    // Two cards turned: both places show neither the back nor the board's background.
    const auto faceUp = [&](const plat::Bitmap& s, plat::Point slot) {
        return !Shows(s, back, slot) && !Shows(s, board, slot, slot, {back.Width(), back.Height()});
    };
    display.Run("xdotool " + ClickAt({kSlots[0].X + 35, kSlots[0].Y + 47}) + " sleep 0.2 " +
                ClickAt({kSlots[1].X + 35, kSlots[1].Y + 47}));
    const bool twoUp = WaitFor(display, shot, 10s, [&](const plat::Bitmap& s) {
        return faceUp(s, kSlots[0]) && faceUp(s, kSlots[1]);
    });
    SaveScreenshot(shot, "xvfb-memory-two-cards.png");
    EXPECT_TRUE(twoUp) << "the two cards were never seen face up";

    // Esc: the summary, on the picture of its rating.
    // After a pair's picture and word, or a wrong pair's pause, the two cards are gone or face down.
    const auto settled = [&](const plat::Bitmap& s, plat::Point slot) {
        return Shows(s, back, slot) || Shows(s, board, slot, slot, {back.Width(), back.Height()});
    };
    EXPECT_TRUE(WaitFor(display, shot, 10s, [&](const plat::Bitmap& s) {
        return settled(s, kSlots[0]) && settled(s, kSlots[1]);
    })) << "the two cards never went back down or away";
    display.Run("xdotool key Escape");
    const bool summarySeen = WaitFor(display, shot, 10s, [&](const plat::Bitmap& s) {
        for (const plat::Bitmap& picture : ratings)
            if (Shows(s, picture, {kSummary.X + 40, kSummary.Y + 20}, {40, 20}, {520, 140})) return true;
        return false;
    });
    SaveScreenshot(shot, "xvfb-memory-summary.png");
    EXPECT_TRUE(summarySeen) << "the summary never showed";

    // End, back on the menu; Esc and the closing screen's exit button end the program.
    const std::optional<int> exitCode = LeaveFromSummary(display, program.Process());
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0);
}

}  // namespace
}  // namespace xvfbtest
