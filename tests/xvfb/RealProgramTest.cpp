// The real program in a virtual X display: its window, the splash, then the main form, and the
// way out with Esc. Screenshots land in <build>/screenshots/ for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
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


// Points on a grid over the screen, outside the rectangle.
int LitOutside(const plat::Bitmap& screen, const plat::Rect& inner, int* total) {
    int lit = 0, count = 0;
    for (int y = 8; y < screen.Height(); y += 40)
        for (int x = 8; x < screen.Width(); x += 40) {
            if (x >= inner.Left && x < inner.Right && y >= inner.Top && y < inner.Bottom) continue;
            ++count;
            lit += screen.Pixel(x, y) != plat::kBlack;
        }
    *total = count;
    return lit;
}

// Polls screenshots until the predicate holds or the time is up; the last one stays in shot.
template <class Predicate>
bool WaitForScreen(const VirtualDisplay& display, plat::Bitmap& shot, std::chrono::seconds limit, Predicate holds) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (display.Screenshot(shot) && holds(shot)) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The files a process has mapped, once each.
std::set<std::string> MappedFiles(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    std::string line;
    while (std::getline(maps, line)) {
        const size_t slash = line.find('/');
        if (slash != std::string::npos) files.insert(line.substr(slash));
    }
    return files;
}

void Save(const plat::Bitmap& shot, const std::string& name) {
    const fs::path folder = testsupport::BuildDir() / "screenshots";
    fs::create_directories(folder);
    testsupport::WritePng(shot, folder / name);
}

TEST(RealProgram, OpensItsWindowShowsTheSplashThenTheMainFormAndLeavesOnEsc) {
    const fs::path game = testsupport::GameDir();
    if (!fs::exists(game / "mowiaki") || !fs::exists(game / "Data/Intf/mT_Splh.xji"))
        GTEST_SKIP() << "the game with its data pack is not built in " << game;
    for (const char* tool : {"/usr/bin/xwininfo", "/usr/bin/xwd", "/usr/bin/xdotool"})
        ASSERT_EQ(access(tool, X_OK), 0) << tool << " is missing: run scripts/setup";
    VirtualDisplay display(kWidth, kHeight);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    plat::Bitmap splashPicture;
    ASSERT_TRUE(DecodeJpegFile((game / "Data/Intf/mT_Splh.xji").string(), splashPicture));
    const int sw = splashPicture.Width(), sh = splashPicture.Height();
    const plat::Rect splash{(kWidth - sw) / 2, (kHeight - sh) / 2, (kWidth - sw) / 2 + sw, (kHeight - sh) / 2 + sh};

    testsupport::TempDir temp;
    fs::create_directories(temp / "runtime");
    ChildProcess program({(game / "mowiaki").string(), "--window", "1024x768"},
                         {{"DISPLAY", display.Name()},
                          {"SDL_AUDIODRIVER", "dummy"},
                          {"XDG_RUNTIME_DIR", (temp / "runtime").string()},
                          {"ASAN_OPTIONS", "detect_leaks=0"}},
                         temp.Path());

    // The window, by its title, at the size asked for.
    std::string info;
    const auto windowEnd = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < windowEnd && program.Running()) {
        info = display.Run("xwininfo -name Mowiaki").value_or("");
        if (!info.empty()) break;
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_FALSE(info.empty()) << "no window titled Mowiaki appeared";
    EXPECT_NE(info.find("Width: 1024"), std::string::npos) << info;
    EXPECT_NE(info.find("Height: 768"), std::string::npos) << info;

    // The splash: its picture in the middle of the screen (over black, or over the main form
    // during its last 2000 ms).
    const auto showsSplash = [&](const plat::Bitmap& s) {
        for (const auto& [fx, fy] : {std::pair{1, 1}, {1, 3}, {3, 1}, {3, 3}, {2, 2}}) {
            const int x = sw * fx / 4, y = sh * fy / 4;
            const plat::Colour want = splashPicture.Pixel(x, y);
            const plat::Colour got = s.Pixel(splash.Left + x, splash.Top + y);
            for (int shift : {0, 8, 16})
                if (std::abs(int(got >> shift & 0xFF) - int(want >> shift & 0xFF)) > 12) return false;
        }
        return true;
    };
    plat::Bitmap shot;
    const bool splashSeen = WaitForScreen(display, shot, 30s, showsSplash);
    Save(shot, "xvfb-splash.png");
    ASSERT_TRUE(splashSeen) << "the splash never showed";

    // Then the main form alone, covering the whole screen.
    const bool mainSeen = WaitForScreen(display, shot, 30s, [&](const plat::Bitmap& s) {
        int total = 0;
        const int lit = LitOutside(s, splash, &total);
        return lit * 10 > total * 9 && !showsSplash(s);
    });
    Save(shot, "xvfb-main-form.png");
    ASSERT_TRUE(mainSeen) << "the main form never covered the screen";
    // A window that shows the screen pixel for pixel needs no GL: a software GL stack alone maps
    // tens of megabytes.
    for (const std::string& library : MappedFiles(program.Pid()))
        for (const char* gl : {"libGL", "libEGL", "_dri.so", "libLLVM"})
            EXPECT_EQ(library.find(gl), std::string::npos) << "the program mapped " << library;

    // Esc; when the main menu answers with the closing screen, its exit button.
    display.Run("xdotool mousemove 512 384 key Escape");
    std::optional<int> exitCode = program.WaitForExit(5s);
    if (!exitCode && program.Running()) {
        if (display.Screenshot(shot)) Save(shot, "xvfb-closing-screen.png");
        display.Run("xdotool mousemove 497 674 click 1");
        exitCode = program.WaitForExit(30s);
    }
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0);
}

}  // namespace
}  // namespace xvfbtest
