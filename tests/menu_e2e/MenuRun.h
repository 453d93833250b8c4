// Runs the real program (start-up, the message loop, shutdown) on a headless screen with the
// real data pack linked into a program folder of its own, and drives the main menu the way a
// therapist does: clicks on its controls, keys, time passing. The script's end ends every loop.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Control.h"
#include "root/Startup.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

class TFormMain;
class CCheckBut;

namespace menue2e {

class MenuRun {
public:
    MenuRun(int screenWidth, int screenHeight);
    // The same with these files of the pack missing (paths relative to the program folder).
    MenuRun(int screenWidth, int screenHeight, const std::vector<std::string>& missing);
    ~MenuRun();
    MenuRun(const MenuRun&) = delete;
    MenuRun& operator=(const MenuRun&) = delete;

    // The data pack of the built game is there to link.
    static bool PackBuilt();

    testsupport::HeadlessApp& App() { return app_; }
    const std::filesystem::path& ProgramDir() const { return programDir_; }
    void Step(std::function<void()> step) { app_.Step(std::move(step)); }
    // Runs the program with the script; its exit code.
    int Run();

    // The main menu of the run (valid inside steps).
    static TFormMain& Menu();

    // Clicks in the middle of a control of any form.
    void Click(const plat::Control& control);
    void Click(CCheckBut& check);
    // Clicks the tab strip at y of the strip's own coordinates.
    void ClickStrip(int y);
    void PressEsc() { app_.Key(0x1B); }

    // True when the screen shows exactly the picture with its top-left corner at (x, y).
    bool ScreenShows(const plat::Bitmap& picture, int x, int y) const;
    // A named picture of the pack, or a JPEG file of the program folder.
    static std::unique_ptr<plat::Bitmap> PackPicture(const std::string& name);
    static std::unique_ptr<plat::Bitmap> JpegPicture(const std::string& path);

private:
    testsupport::HeadlessApp app_;
    testsupport::TempDir temp_;
    std::filesystem::path programDir_;
    StartupOptions options_;
};

}  // namespace menue2e
