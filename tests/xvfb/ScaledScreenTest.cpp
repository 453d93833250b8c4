// --scale on a 1920x1080 screen: the 1024x768 set fills the height (1440x1080 in the middle, black
// bars at the sides), and a click on the scaled closing screen's exit button reaches that button.
#include <gtest/gtest.h>

#include "RoundSupport.h"

namespace xvfbtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kBar = (kWidth - 1024 * kHeight / 768) / 2;  // 240

// Where a point of the set lands on the scaled screen.
plat::Point OnScreen(plat::Point p) { return {kBar + p.X * kHeight / 768, p.Y * kHeight / 768}; }

TEST(ScaledScreen, BigSetFillsTheScreenAndClicksAreMappedBack) {
    if (!GameBuiltWith("R3_Tm1.xji")) GTEST_SKIP() << "the game is not built in " << testsupport::GameDir();
    VirtualDisplay display(kWidth, kHeight);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    testsupport::TempDir temp;
    fs::create_directories(temp / "runtime");
    ChildProcess program({(testsupport::GameDir() / "mowiaki").string(), "--window", "1920x1080", "--scale"},
                         {{"DISPLAY", display.Name()},
                          {"SDL_AUDIODRIVER", "dummy"},
                          {"XDG_RUNTIME_DIR", (temp / "runtime").string()},
                          {"ASAN_OPTIONS", "detect_leaks=0"}},
                         temp.Path());

    // The menu: the whole scaled set lit (the splash alone leaves most of it black).
    plat::Bitmap shot;
    const bool menu = WaitFor(display, shot, 60s, [&](const plat::Bitmap& s) {
        int lit = 0, count = 0;
        for (int y = 10; y < kHeight; y += 60)
            for (int x = kBar + 10; x < kWidth - kBar; x += 60, ++count) lit += s.Pixel(x, y) != plat::kBlack;
        return lit * 10 > count * 9;
    });
    if (!menu) SaveScreenshot(shot, "xvfb-scaled-no-menu.png");
    ASSERT_TRUE(menu) << "the scaled menu never showed";
    // The splash leaves 2000 ms after the menu shows.
    plat::Bitmap splash;
    ASSERT_TRUE(LoadGamePicture("Data/Intf/mT_Splh.xji", splash));
    const plat::Point splashAt{(1024 - splash.Width()) / 2, (768 - splash.Height()) / 2};
    EXPECT_TRUE(WaitFor(display, shot, 10s, [&](const plat::Bitmap& s) {
        for (const auto& [fx, fy] : {std::pair{1, 1}, {1, 3}, {3, 1}, {3, 3}, {2, 2}}) {
            const plat::Point p{splash.Width() * fx / 4, splash.Height() * fy / 4};
            const plat::Point on = OnScreen({splashAt.X + p.X, splashAt.Y + p.Y});
            if (!Near(s.Pixel(on.X, on.Y), splash.Pixel(p.X, p.Y))) return true;
        }
        return false;
    })) << "the splash never left";
    SaveScreenshot(shot, "xvfb-scaled-1920x1080.png");
    for (int y : {10, 540, 1070}) {
        EXPECT_EQ(shot.Pixel(kBar / 2, y), plat::kBlack) << "left bar at " << y;
        EXPECT_EQ(shot.Pixel(kWidth - kBar / 2, y), plat::kBlack) << "right bar at " << y;
        EXPECT_NE(shot.Pixel(kBar + 20, y), plat::kBlack) << "the set's left edge at " << y;
        EXPECT_NE(shot.Pixel(kWidth - kBar - 20, y), plat::kBlack) << "the set's right edge at " << y;
    }

    display.Run("xdotool " + MoveTo(OnScreen({512, 384})) + " key Escape");
    // The closing screen, judged on its sky above the clouds and between them and its title.
    plat::Bitmap closing;
    ASSERT_TRUE(LoadGamePicture("Data/Intf/R3_comm.xji", closing));
    EXPECT_TRUE(WaitFor(display, shot, 10s, [&](const plat::Bitmap& s) {
        for (int y : {20, 170})
            for (int x = 100; x < 1024; x += 200) {
                const plat::Point on = OnScreen({x, y});
                if (!Near(s.Pixel(on.X, on.Y), closing.Pixel(x, y))) return false;
            }
        return true;
    })) << "Esc never showed the scaled closing screen";
    ASSERT_TRUE(program.Running()) << "Esc shows the closing screen; only its button ends the program";
    display.Run("xdotool " + ClickAt(OnScreen({kClosingExit.X + 30, kClosingExit.Y + 25})));
    const std::optional<int> exitCode = program.WaitForExit(30s);
    ASSERT_TRUE(exitCode.has_value()) << "the click on the scaled exit button did not end the program";
    EXPECT_EQ(*exitCode, 0);
}

}  // namespace
}  // namespace xvfbtest
