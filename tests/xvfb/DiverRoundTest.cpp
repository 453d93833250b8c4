// The diver game in the real program on a virtual X display: tab 4 and start on the menu, a few
// seconds of drifting rafts, right-arrow presses until the diver has left the platform for a raft,
// then Esc and the summary. Screenshots of the moving rafts and of the diver on a raft are kept in
// <build>/screenshots/ for a person to look at.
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
// Design places of the 1024x768 set: pipe 1's window and the diver's place on the left platform
// (his hot spot).
constexpr plat::Rect kPipe1{260, 60, 260 + 93, 60 + 649};
constexpr plat::Point kDiverHotSpot{140 + 53, 146 + 98};

// The share of a grid of points of the rectangle where the screen differs from the picture.
double Differs(const plat::Bitmap& screen, const plat::Bitmap& picture, const plat::Rect& r) {
    int differ = 0, all = 0;
    for (int y = r.Top + 2; y < r.Bottom; y += 6)
        for (int x = r.Left + 2; x < r.Right; x += 6) {
            ++all;
            if (!Near(screen.Pixel(x, y), picture.Pixel(x, y))) ++differ;
        }
    return all ? static_cast<double>(differ) / all : 0;
}

TEST(DiverRoundOnX, MovingRaftsAndTheDiverOnARaftArePhotographed) {
    if (!GameBuiltWith("R3_Tnur.xji")) GTEST_SKIP() << "the game with its data pack is not built";
    VirtualDisplay display(kWidth, kHeight);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    plat::Bitmap background;
    ASSERT_TRUE(DecodeJpegFile((testsupport::GameDir() / "Data/Intf/Spec/R3_Tnur.xji").string(), background));
    RealProgram program(display, {kWidth, kHeight});
    plat::Bitmap shot;
    ASSERT_TRUE(WaitForMenu(display, shot)) << "the main menu never showed";

    // Tab 4, start: the rafts uncover after 35 frames and drift.
    StartFromMenu(display, 323);
    const bool gameSeen = WaitFor(display, shot, 30s, [&](const plat::Bitmap& s) {
        return Differs(s, background, plat::Rect{0, 0, kWidth, kHeight}) < 0.5;
    });
    ASSERT_TRUE(gameSeen) << "the diver's background never showed";
    // Uncovered: pipe 1 shows rafts, and they move.
    plat::Bitmap first, second;
    EXPECT_TRUE(WaitFor(display, first, 10s, [&](const plat::Bitmap& s) { return Differs(s, background, kPipe1) > 0.3; }))
        << "pipe 1 never showed rafts";
    EXPECT_TRUE(WaitFor(display, second, 5s, [&](const plat::Bitmap& s) { return Differs(first, s, kPipe1) > 0.1; }))
        << "the rafts never moved";
    SaveScreenshot(second, "xvfb-diver-rafts.png");

    // Right until the platform is bare: the diver stands on a raft of pipe 1. First he walks in.
    const plat::Rect platform{kDiverHotSpot.X - 10, kDiverHotSpot.Y - 30, kDiverHotSpot.X + 10, kDiverHotSpot.Y + 10};
    ASSERT_TRUE(WaitFor(display, shot, 10s, [&](const plat::Bitmap& s) { return Differs(s, background, platform) >= 0.05; }))
        << "the diver never walked in onto the platform";
    bool onRaft = false;
    for (int attempt = 0; attempt < 40 && !onRaft; ++attempt) {
        // A step or a jump takes its time: the next press comes once it has shown, or after 700 ms.
        display.Run("xdotool key Right");
        onRaft = WaitFor(display, shot, 700ms, [&](const plat::Bitmap& s) {
            return Differs(s, background, platform) < 0.05 && Differs(s, background, kPipe1) > 0.3;
        });
    }
    SaveScreenshot(shot, "xvfb-diver-on-raft.png");
    EXPECT_TRUE(onRaft) << "the diver never left the platform for a raft";

    // Esc: the summary; end, back on the menu; Esc and the closing screen end the program.
    EXPECT_TRUE(EscapeToSummary(display, shot)) << "Esc never showed the summary";
    const std::optional<int> exitCode = LeaveFromSummary(display, program.Process());
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0);
}

}  // namespace
}  // namespace xvfbtest
