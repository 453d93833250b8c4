#include "RoundSupport.h"

#include <cstdlib>

#include "gfx/Jpeg.h"
#include "support/HeadlessApp.h"

namespace xvfbtest {

namespace fs = std::filesystem;

bool Near(plat::Colour a, plat::Colour b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance) return false;
    return true;
}

bool Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, plat::Point at, plat::Point from, plat::Size size) {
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

bool WaitForMenu(const VirtualDisplay& display, plat::Bitmap& shot) {
    plat::Bitmap tab1;
    if (!DecodeJpegFile((testsupport::GameDir() / "Data/Intf/Spec/R3_Tm1.xji").string(), tab1)) return false;
    const bool shown = WaitFor(display, shot, std::chrono::seconds(60), [&](const plat::Bitmap& s) {
        return Near(s.Pixel(kStrip.X + 100, kStrip.Y + 300), tab1.Pixel(100, 300)) &&
               Near(s.Pixel(kStrip.X + 50, kStrip.Y + 60), tab1.Pixel(50, 60));
    });
    if (shown) std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    return shown;
}

void StartFromMenu(const VirtualDisplay& display, int stripY) {
    display.Run("xdotool " + ClickAt({kStrip.X + 40, kStrip.Y + stripY}));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    display.Run("xdotool " + ClickAt({kStart.X + 35, kStart.Y + 30}));
}

std::optional<int> LeaveFromSummary(const VirtualDisplay& display, ChildProcess& program) {
    display.Run("xdotool " + ClickAt({kSummary.X + 325 + 35, kSummary.Y + 340 + 30}));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    display.Run("xdotool mousemove 512 384 key Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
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
    for (const auto& [key, value] : extraEnv) env[key] = value;
    const std::string size = std::to_string(window.Width) + "x" + std::to_string(window.Height);
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{(testsupport::GameDir() / "mowiaki").string(), "--window", size}, env, temp_.Path());
}

}  // namespace xvfbtest
