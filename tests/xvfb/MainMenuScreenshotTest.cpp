// The real program's main menu in a virtual X display, once for each graphics set: it comes up on
// tab 1 after the splash, and a screenshot of it is kept in <build>/screenshots/ for a person to
// look at. Esc and the closing screen's exit button end the program.
#include <gtest/gtest.h>

#include "RoundSupport.h"
#include "gfx/Jpeg.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace xvfbtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct SetCase {
    int width, height;
    const char* tabPicture;  // tab 1 of the strip
    int stripX, stripY;
    int closingExitX, closingExitY;  // the closing screen's exit button
    const char* closingPicture;
};

class MainMenuOnX : public ::testing::TestWithParam<SetCase> {};

TEST_P(MainMenuOnX, ComesUpOnTab1AndIsPhotographed) {
    const SetCase c = GetParam();
    const fs::path game = testsupport::GameDir();
    if (!fs::exists(game / "mowiaki") || !fs::exists(game / c.tabPicture))
        GTEST_SKIP() << "the game with its data pack is not built in " << game;
    VirtualDisplay display(c.width, c.height);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    plat::Bitmap strip;
    ASSERT_TRUE(DecodeJpegFile((game / c.tabPicture).string(), strip));
    const auto showsMenu = [&](const plat::Bitmap& s) {
        for (int fy = 1; fy < 8; ++fy)
            for (int fx = 1; fx < 4; ++fx) {
                const int x = strip.Width() * fx / 4, y = strip.Height() * fy / 8;
                if (!Near(s.Pixel(c.stripX + x, c.stripY + y), strip.Pixel(x, y))) return false;
            }
        return true;
    };

    testsupport::TempDir temp;
    fs::create_directories(temp / "runtime");
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    ChildProcess program({(game / "mowiaki").string(), "--window", size},
                         {{"DISPLAY", display.Name()},
                          {"SDL_AUDIODRIVER", "dummy"},
                          {"XDG_RUNTIME_DIR", (temp / "runtime").string()},
                          {"ASAN_OPTIONS", "detect_leaks=0"}},
                         temp.Path());

    plat::Bitmap splash;
    ASSERT_TRUE(LoadGamePicture("Data/Intf/mT_Splh.xji", splash));
    plat::Bitmap shot;
    const bool menuSeen = WaitFor(display, shot, 60s, showsMenu);
    // Once the splash has gone (2000 ms after the menu came up), the menu alone.
    const bool menuAlone = menuSeen && WaitFor(display, shot, 10s, [&](const plat::Bitmap& s) {
        return showsMenu(s) && !ShowsSplash(s, splash, {c.width, c.height});
    });
    if (shot.Width() > 0) SaveScreenshot(shot, "xvfb-menu-" + size + ".png");
    ASSERT_TRUE(menuSeen) << "the main menu never showed its tab strip";
    EXPECT_TRUE(menuAlone) << "the splash never left the menu";
    EXPECT_TRUE(showsMenu(shot));

    display.Run("xdotool mousemove " + std::to_string(c.width / 2) + " " + std::to_string(c.height / 2) +
                " key Escape");
    EXPECT_TRUE(WaitForClosingScreen(display, shot, c.closingPicture)) << "Esc never showed the closing screen";
    display.Run("xdotool mousemove " + std::to_string(c.closingExitX + 30) + " " +
                std::to_string(c.closingExitY + 25) + " click 1");
    const std::optional<int> exitCode = program.WaitForExit(30s);
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(GraphicsSets, MainMenuOnX,
                         ::testing::Values(SetCase{800, 600, "Data/Intf/Spec/R2_Tm1.xji", 551, 74, 372, 514,
                                                                   "Data/Intf/R2_comm.xji"},
                                           SetCase{1024, 768, "Data/Intf/Spec/R3_Tm1.xji", 705, 95, 477, 659,
                                                                   "Data/Intf/R3_comm.xji"}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace xvfbtest
