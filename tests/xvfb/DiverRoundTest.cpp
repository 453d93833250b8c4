// The diver game in the real program on a virtual X display: tab 4 and start on the menu, a few
// seconds of drifting rafts, right-arrow presses until the diver has left the platform for a raft,
// then Esc and the summary. Screenshots of the moving rafts and of the diver on a raft are kept in
// <build>/screenshots/ for a person to look at.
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
// Design places of the 1024x768 set: the menu's strip and start button, pipe 1's window, the
// diver's place on the left platform (his hot spot), and the summary's end button.
constexpr plat::Point kStrip{705, 95};
constexpr plat::Point kStart{547, 659};
constexpr plat::Rect kPipe1{260, 60, 260 + 93, 60 + 649};
constexpr plat::Point kDiverHotSpot{140 + 53, 146 + 98};
constexpr plat::Point kSummary{(kWidth - 600) / 2, (kHeight - 450) / 2};
constexpr plat::Point kClosingExit{477, 659};

bool Near(plat::Colour a, plat::Colour b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 12) return false;
    return true;
}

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

// True when the screen at `at` shows the whole picture, judged on a grid of points inside it.
bool Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, plat::Point at) {
    for (int fy = 1; fy < 6; ++fy)
        for (int fx = 1; fx < 6; ++fx) {
            const int x = picture.Width() * fx / 6, y = picture.Height() * fy / 6;
            if (!Near(screen.Pixel(at.X + x, at.Y + y), picture.Pixel(x, y))) return false;
        }
    return true;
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

TEST(DiverRoundOnX, MovingRaftsAndTheDiverOnARaftArePhotographed) {
    const fs::path game = testsupport::GameDir();
    const fs::path spec = game / "Data/Intf/Spec";
    if (!fs::exists(game / "mowiaki") || !fs::exists(spec / "R3_Tnur.xji"))
        GTEST_SKIP() << "the game with its data pack is not built in " << game;
    VirtualDisplay display(kWidth, kHeight);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    plat::Bitmap tab1, background;
    ASSERT_TRUE(DecodeJpegFile((spec / "R3_Tm1.xji").string(), tab1));
    ASSERT_TRUE(DecodeJpegFile((spec / "R3_Tnur.xji").string(), background));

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

    // Tab 4, start: the rafts uncover after 35 frames and drift.
    display.Run("xdotool " + ClickAt({kStrip.X + 40, kStrip.Y + 400}));
    std::this_thread::sleep_for(300ms);
    display.Run("xdotool " + ClickAt({kStart.X + 35, kStart.Y + 30}));
    const bool gameSeen = WaitFor(display, shot, 30s, [&](const plat::Bitmap& s) {
        return Differs(s, background, plat::Rect{0, 0, kWidth, kHeight}) < 0.5;
    });
    ASSERT_TRUE(gameSeen) << "the diver's background never showed";
    std::this_thread::sleep_for(3000ms);  // uncovered, and the diver has walked in

    plat::Bitmap first, second;
    ASSERT_TRUE(display.Screenshot(first));
    std::this_thread::sleep_for(400ms);
    ASSERT_TRUE(display.Screenshot(second));
    Save(second, "xvfb-diver-rafts.png");
    EXPECT_GT(Differs(first, background, kPipe1), 0.3) << "pipe 1 shows rafts";
    EXPECT_GT(Differs(first, second, kPipe1), 0.1) << "the rafts moved in 400 ms";

    // Right until the platform is bare: the diver stands on a raft of pipe 1.
    const plat::Rect platform{kDiverHotSpot.X - 10, kDiverHotSpot.Y - 30, kDiverHotSpot.X + 10, kDiverHotSpot.Y + 10};
    bool onRaft = false;
    for (int attempt = 0; attempt < 40 && !onRaft; ++attempt) {
        display.Run("xdotool key Right");
        std::this_thread::sleep_for(700ms);
        onRaft = display.Screenshot(shot) && Differs(shot, background, platform) < 0.05 &&
                 Differs(shot, background, kPipe1) > 0.3;
    }
    Save(shot, "xvfb-diver-on-raft.png");
    EXPECT_TRUE(onRaft) << "the diver never left the platform for a raft";

    // Esc: the summary; end, back on the menu; Esc and the closing screen end the program.
    display.Run("xdotool key Escape");
    std::this_thread::sleep_for(1500ms);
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
