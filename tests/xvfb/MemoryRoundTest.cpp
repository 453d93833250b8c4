// A round of the memory game in the real program on a virtual X display: tab 2 and start on the
// menu, two cards turned by clicks, then Esc and the summary. Screenshots of the board with the
// two cards up and of the summary are kept in <build>/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "XDisplay.h"
#include "gfx/Jpeg.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace xvfbtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Design places of the 1024x768 set: the menu's strip and start button, the first two slots of
// the 6-card board, the summary centred on the screen with its end button.
constexpr plat::Point kStrip{705, 95};
constexpr plat::Point kStart{547, 659};
constexpr plat::Point kSlots[2] = {{229, 210}, {329, 210}};
constexpr plat::Point kSummary{(kWidth - 600) / 2, (kHeight - 450) / 2};
constexpr plat::Point kClosingExit{477, 659};

bool Near(plat::Colour a, plat::Colour b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 12) return false;
    return true;
}

// True when the screen at `at` shows the part of the picture from `from` of the given size,
// judged on a grid of points inside it.
bool Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, plat::Point at, plat::Point from,
           plat::Size size) {
    for (int fy = 1; fy < 6; ++fy)
        for (int fx = 1; fx < 6; ++fx) {
            const int x = size.Width * fx / 6, y = size.Height * fy / 6;
            if (!Near(screen.Pixel(at.X + x, at.Y + y), picture.Pixel(from.X + x, from.Y + y))) return false;
        }
    return true;
}

bool Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, plat::Point at) {
    return Shows(screen, picture, at, {0, 0}, {picture.Width(), picture.Height()});
}

void Save(const plat::Bitmap& shot, const std::string& name) {
    const fs::path folder = testsupport::BuildDir() / "screenshots";
    fs::create_directories(folder);
    testsupport::WritePng(shot, folder / name);
}

template <class Predicate>
bool WaitFor(const VirtualDisplay& display, plat::Bitmap& shot, std::chrono::seconds limit, Predicate holds) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (display.Screenshot(shot) && holds(shot)) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

std::string ClickAt(plat::Point p) {
    return "mousemove " + std::to_string(p.X) + " " + std::to_string(p.Y) + " click 1";
}

TEST(MemoryRoundOnX, TwoCardsTurnedAndTheSummaryArePhotographed) {
    const fs::path game = testsupport::GameDir();
    const fs::path spec = game / "Data/Intf/Spec";
    if (!fs::exists(game / "mowiaki") || !fs::exists(spec / "R3_Tmem2.xji"))
        GTEST_SKIP() << "the game with its data pack is not built in " << game;
    VirtualDisplay display(kWidth, kHeight);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    plat::Bitmap tab1, back, board;
    plat::Bitmap ratings[3];
    ASSERT_TRUE(DecodeJpegFile((spec / "R3_Tm1.xji").string(), tab1));
    ASSERT_TRUE(DecodeJpegFile((spec / "blkcard0.xji").string(), back));
    ASSERT_TRUE(DecodeJpegFile((spec / "R3_Tmem2.xji").string(), board));
    const char* ratingFiles[3] = {"mStatsB.xji", "mStatsM.xji", "mStatsG.xji"};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(DecodeJpegFile((spec / ratingFiles[i]).string(), ratings[i]));

    testsupport::TempDir temp;
    fs::create_directories(temp / "runtime");
    ChildProcess program({(game / "mowiaki").string(), "--window", "1024x768"},
                         {{"DISPLAY", display.Name()},
                          {"SDL_AUDIODRIVER", "dummy"},
                          {"XDG_RUNTIME_DIR", (temp / "runtime").string()},
                          {"ASAN_OPTIONS", "detect_leaks=0"}},
                         temp.Path());

    plat::Bitmap shot;
    ASSERT_TRUE(WaitFor(display, shot, 60s, [&](const plat::Bitmap& s) { return Shows(s, tab1, kStrip); }))
        << "the main menu never showed";
    std::this_thread::sleep_for(2500ms);  // the splash goes 2000 ms after the menu came up

    // Tab 2, start: the board of six card backs.
    display.Run("xdotool " + ClickAt({kStrip.X + 40, kStrip.Y + 200}));
    std::this_thread::sleep_for(300ms);
    display.Run("xdotool " + ClickAt({kStart.X + 35, kStart.Y + 30}));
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
    Save(shot, "xvfb-memory-two-cards.png");
    EXPECT_TRUE(twoUp) << "the two cards were never seen face up";

    // Esc: the summary, on the picture of its rating.
    std::this_thread::sleep_for(2500ms);  // a pair's picture and word, or a wrong pair's pause
    display.Run("xdotool key Escape");
    const bool summarySeen = WaitFor(display, shot, 10s, [&](const plat::Bitmap& s) {
        for (const plat::Bitmap& picture : ratings)
            if (Shows(s, picture, {kSummary.X + 40, kSummary.Y + 20}, {40, 20}, {520, 140})) return true;
        return false;
    });
    Save(shot, "xvfb-memory-summary.png");
    EXPECT_TRUE(summarySeen) << "the summary never showed";

    // End, back on the menu; Esc and the closing screen's exit button end the program.
    display.Run("xdotool " + ClickAt({kSummary.X + 325 + 35, kSummary.Y + 340 + 30}));
    std::this_thread::sleep_for(1000ms);
    display.Run("xdotool mousemove 512 384 key Escape");
    std::this_thread::sleep_for(1500ms);
    display.Run("xdotool " + ClickAt({kClosingExit.X + 30, kClosingExit.Y + 25}));
    const std::optional<int> exitCode = program.WaitForExit(30s);
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0);
}

}  // namespace
}  // namespace xvfbtest
