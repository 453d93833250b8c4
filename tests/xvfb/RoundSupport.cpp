/*
 * Helpers for running the real program on a virtual X display. Pixel checks compare screenshots
 * with pictures decoded from the game's data pack, and Near absorbs small JPEG colour shifts. Each
 * Wait function polls screenshots through WaitFor until its check holds or its limit passes. Input
 * goes to the display as xdotool command strings built by MoveTo and ClickAt. LeaveFromSummary
 * chains waits and clicks in the order the screens follow: summary, menu, closing screen, exit.
 * RealProgram owns a temporary folder and the child process started in it.
 */
#include "RoundSupport.h"

#include <cstdlib>

#include "gfx/Jpeg.h"
#include "support/HeadlessApp.h"

namespace xvfbtest {

namespace fs = std::filesystem;

bool Near(plat::Colour a, plat::Colour b, int tolerance) {
    // Only the three low bytes are compared, each shifted down to 0..255, so the top byte is
    // ignored. Example: low bytes 0x30 and 0x2C differ by 4, within the default 12.
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance) return false;
    return true;
}

bool Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, plat::Point at, plat::Point from, plat::Size size) {
    // The check uses a 5x5 grid at sixths of the size, so it never samples an edge. Example: a
    // width of 520 gives x offsets 86, 173, 260, 346 and 433.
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

void SaveScreenshot(const plat::Bitmap& shot, const std::string& name) {
    const fs::path folder = testsupport::BuildDir() / "screenshots";
    fs::create_directories(folder);
    testsupport::WritePng(shot, folder / name);
}

std::string MoveTo(plat::Point p) { return "mousemove " + std::to_string(p.X) + " " + std::to_string(p.Y); }

std::string ClickAt(plat::Point p) { return MoveTo(p) + " click 1"; }

bool GameBuiltWith(const std::string& specFile) {
    const fs::path game = testsupport::GameDir();
    return fs::exists(game / "mowiaki") && fs::exists(game / "Data/Intf/Spec" / specFile);
}

bool LoadGamePicture(const std::string& relativePath, plat::Bitmap& out) {
    return DecodeJpegFile((testsupport::GameDir() / relativePath).string(), out);
}

bool ShowsSplash(const plat::Bitmap& screen, const plat::Bitmap& splash, plat::Size screenSize) {
    // The picture is centred with integer division and sampled at five quarter points. With the
    // other Shows functions the grid is 25 points.
    const int sx = (screenSize.Width - splash.Width()) / 2, sy = (screenSize.Height - splash.Height()) / 2;
    for (const auto& [fx, fy] : {std::pair{1, 1}, {1, 3}, {3, 1}, {3, 3}, {2, 2}}) {
        const int x = splash.Width() * fx / 4, y = splash.Height() * fy / 4;
        if (!Near(screen.Pixel(sx + x, sy + y), splash.Pixel(x, y))) return false;
    }
    return true;
}

namespace {

// The two points of the tab strip that tell its pictures apart from the rest of the menu.
bool ShowsTab(const plat::Bitmap& s, const plat::Bitmap& tab) {
    // Both points are offsets inside the strip, and the screen is read at the same offsets from
    // kStrip.
    return Near(s.Pixel(kStrip.X + 100, kStrip.Y + 300), tab.Pixel(100, 300)) &&
           Near(s.Pixel(kStrip.X + 50, kStrip.Y + 60), tab.Pixel(50, 60));
}

}  // namespace

bool WaitForMenu(const VirtualDisplay& display, plat::Bitmap& shot) {
    plat::Bitmap tab1, splash;
    if (!LoadGamePicture("Data/Intf/Spec/R3_Tm1.xji", tab1) || !LoadGamePicture("Data/Intf/mT_Splh.xji", splash))
        return false;
    // The screen size is fixed at 1024x768 here. The splash check keeps the wait going while the
    // splash still lies over the first tab.
    return WaitFor(display, shot, std::chrono::seconds(60), [&](const plat::Bitmap& s) {
        return ShowsTab(s, tab1) && !ShowsSplash(s, splash, {1024, 768});
    });
}

bool WaitForMenuOnAnyTab(const VirtualDisplay& display, plat::Bitmap& shot) {
    plat::Bitmap tabs[6];
    // A tab whose picture fails to load is skipped. If none load, the wait runs its full 10 s and
    // returns false.
    bool loaded[6] = {};
    for (int tab = 0; tab < 6; ++tab)
        loaded[tab] = LoadGamePicture("Data/Intf/Spec/R3_Tm" + std::to_string(tab) + ".xji", tabs[tab]);
    return WaitFor(display, shot, std::chrono::seconds(10), [&](const plat::Bitmap& s) {
        for (int tab = 0; tab < 6; ++tab)
            if (loaded[tab] && ShowsTab(s, tabs[tab])) return true;
        return false;
    });
}

bool WaitForSummary(const VirtualDisplay& display, plat::Bitmap& shot) {
    const char* files[3] = {"mStatsB.xji", "mStatsM.xji", "mStatsG.xji"};
    plat::Bitmap ratings[3];
    bool loaded[3] = {};
    for (int i = 0; i < 3; ++i) loaded[i] = LoadGamePicture(std::string("Data/Intf/Spec/") + files[i], ratings[i]);
    return WaitFor(display, shot, std::chrono::seconds(10), [&](const plat::Bitmap& s) {
        for (int i = 0; i < 3; ++i)
            if (loaded[i] && Shows(s, ratings[i], {kSummary.X + 40, kSummary.Y + 20}, {40, 20}, {520, 140}))
                return true;
        return false;
    });
}

bool EscapeToSummary(const VirtualDisplay& display, plat::Bitmap& shot) {
    // The loop sends at most three Escs, each followed by up to 10 s of waiting for the summary.
    for (int attempt = 0; attempt < 3; ++attempt) {
        display.Run("xdotool mousemove 900 100 key Escape");  // the pointer away from the summary
        if (WaitForSummary(display, shot)) return true;
    }
    return false;
}

bool WaitForClosingScreen(const VirtualDisplay& display, plat::Bitmap& shot, const std::string& picture) {
    plat::Bitmap closing;
    if (!LoadGamePicture(picture, closing)) return false;
    return WaitFor(display, shot, std::chrono::seconds(10), [&](const plat::Bitmap& s) {
        // Only the top two fifths of the picture are compared, so the part with the button is left
        // out.
        return Shows(s, closing, {0, 0}, {0, 0}, {closing.Width(), closing.Height() * 2 / 5});
    });
}

void ClickTab(const VirtualDisplay& display, int stripY) {
    plat::Bitmap before, shot;
    // If this screenshot fails, before has width 0 and the wait ends at once. Otherwise the wait
    // gives up after 5 s, and its result is ignored.
    display.Screenshot(before);
    display.Run("xdotool " + ClickAt({kStrip.X + 40, kStrip.Y + stripY}));
    const plat::Size strip{288, 576};  // the strip's pictures
    WaitFor(display, shot, std::chrono::seconds(5),
            [&](const plat::Bitmap& s) { return before.Width() == 0 || !Shows(s, before, kStrip, kStrip, strip); });
}

void StartFromMenu(const VirtualDisplay& display, int stripY) {
    ClickTab(display, stripY);
    display.Run("xdotool " + ClickAt({kStart.X + 35, kStart.Y + 30}));
}

std::optional<int> LeaveFromSummary(const VirtualDisplay& display, ChildProcess& program) {
    plat::Bitmap shot;
    // The results of these waits are ignored, so each step goes ahead after a timeout. Only the
    // exit code reports a failure.
    WaitForSummary(display, shot);
    // This is the summary's end button at offset (325,340), clicked 35,30 inside it.
    display.Run("xdotool " + ClickAt({kSummary.X + 325 + 35, kSummary.Y + 340 + 30}));
    WaitForMenuOnAnyTab(display, shot);
    display.Run("xdotool mousemove 512 384 key Escape");
    WaitForClosingScreen(display, shot);
    display.Run("xdotool " + ClickAt({kClosingExit.X + 30, kClosingExit.Y + 25}));
    return program.WaitForExit(std::chrono::seconds(30));
}

RealProgram::RealProgram(const VirtualDisplay& display, plat::Size window,
                         const std::map<std::string, std::string>& extraEnv) {
    fs::create_directories(temp_ / "runtime");
    std::map<std::string, std::string> env = {{"DISPLAY", display.Name()},
                                              {"SDL_AUDIODRIVER", "dummy"},
                                              {"XDG_RUNTIME_DIR", (temp_ / "runtime").string()},
                                              {"ASAN_OPTIONS", "detect_leaks=0"}};
    // Assigning by key lets extraEnv replace any default, such as SDL_AUDIODRIVER.
    for (const auto& [key, value] : extraEnv) env[key] = value;
    const std::string size = std::to_string(window.Width) + "x" + std::to_string(window.Height);
    // process_ is declared after temp_, so it is destroyed first, before the folder it runs in.
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{(testsupport::GameDir() / "mowiaki").string(), "--window", size}, env, temp_.Path());
}

}  // namespace xvfbtest
