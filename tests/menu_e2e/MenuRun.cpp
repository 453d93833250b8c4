/*
 * Builds a throw-away program folder for one run of the real program and helps tests drive it and
 * read the screen. The constructor links the game's pack and its Data tree into a temp folder, or
 * rebuilds the tree file by file without the listed missing files; Run then starts the program on
 * the fake application with that folder. Click, ClickStrip and the pixel checks work in screen
 * coordinates through app_. Menu, PackPicture and JpegPicture throw instead of returning null, so
 * a missing form or picture ends the test.
 */
#include "MenuRun.h"

#include <algorithm>
#include <stdexcept>

#include "app/Program.h"
#include "gfx/Jpeg.h"
#include "gfx/ResourcePack.h"
#include "gfx/controls/CCheckBut.h"
#include "menu/TFormMain.h"
#include "platform/Form.h"
#include "root/ProgramReset.h"

namespace menue2e {

namespace fs = std::filesystem;

MenuRun::MenuRun(int screenWidth, int screenHeight) : MenuRun(screenWidth, screenHeight, {}) {}

MenuRun::MenuRun(int screenWidth, int screenHeight, const std::vector<std::string>& missing)
    : app_(screenWidth, screenHeight), programDir_(temp_.Path() / "program") {
    fs::create_directories(programDir_);
    const fs::path game = testsupport::GameDir();
    // The pack is linked and never copied; create_symlink throws if the link already exists, which
    // a fresh temp folder rules out.
    fs::create_symlink(game / "resource.pak", programDir_ / "resource.pak");
    if (missing.empty()) {
        fs::create_directory_symlink(game / "Data", programDir_ / "Data");
    } else {
        // A tree of links to every file of the pack but the missing ones.
        const fs::path data = fs::canonical(game / "Data");
        // Directories are made as real folders and files as links, so a skipped file is simply
        // absent from the program's view. Entries of missing must be generic paths starting at
        // "Data/", e.g. "Data/Intf/Spec/R3_Tm0.xji", because that is the form compared below.
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            const fs::path relative = "Data" / fs::relative(entry.path(), data);
            if (entry.is_directory()) {
                fs::create_directories(programDir_ / relative);
            } else if (std::find(missing.begin(), missing.end(), relative.generic_string()) == missing.end()) {
                fs::create_symlink(entry.path(), programDir_ / relative);
            }
        }
    }
    options_.ProgramDir = programDir_;
    // The instance folder is kept apart from the program folder inside the same temp folder.
    options_.InstanceDir = temp_.Path() / "instance";
    fs::create_directories(options_.InstanceDir);
}

// The destructor body runs before the members are destroyed, so ResetProgram still sees the temp
// folders and the fake application.
MenuRun::~MenuRun() { ResetProgram(); }

// Tests call this first and skip when either file is absent.
bool MenuRun::PackBuilt() {
    const fs::path game = testsupport::GameDir();
    return fs::exists(game / "resource.pak") && fs::exists(game / "Data/Intf/Spec/R2_Tm1.xji");
}

// No command-line arguments are passed here.
int MenuRun::Run() { return RunMowiaki({}, app_.App(), options_); }

TFormMain& MenuRun::Menu() {
    // Throws when no menu form exists, e.g. in a step run after start-up failed, so the test
    // reports an error instead of dereferencing null.
    if (!Forms().Main) throw std::logic_error("no main menu");
    return *Forms().Main;
}

void MenuRun::Click(const plat::Control& control) {
    const plat::Form& form = control.OwnerForm();
    const plat::Rect r = control.BoundsRect();
    // Clicks the centre of the control, moved by its form's position: bounds {10, 20, 50, 40} on a
    // form at (100, 0) give a click at (130, 30), with integer halves rounding down.
    app_.Click(form.Left() + (r.Left + r.Right) / 2, form.Top() + (r.Top + r.Bottom) / 2);
}

// A check button is clicked through its image control.
void MenuRun::Click(CCheckBut& check) { Click(check.GetImage()); }

void MenuRun::ClickStrip(int y) {
    const plat::Rect strip = Menu().g_Menu->BoundsRect();
    // The x is fixed 40 px inside the strip's left edge; y is measured from the strip's top, so
    // ClickStrip(75) clicks 75 px below it.
    app_.Click(strip.Left + 40, strip.Top + y);
}

bool MenuRun::ScreenShows(const plat::Bitmap& picture, int x, int y) const {
    // An empty picture counts as not shown, so a picture that failed to load cannot pass by
    // comparing no pixels.
    if (picture.Empty()) return false;
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px)
            if (app_.Pixel(x + px, y + py) != picture.Pixel(px, py)) return false;
    return true;
}

std::unique_ptr<plat::Bitmap> MenuRun::PackPicture(const std::string& name) {
    auto picture = std::make_unique<plat::Bitmap>();
    // Throws so that a missing pack picture fails the test at once.
    if (!OtworzBMP(name, *picture)) throw std::runtime_error("no picture " + name);
    return picture;
}

std::unique_ptr<plat::Bitmap> MenuRun::JpegPicture(const std::string& path) {
    auto picture = std::make_unique<plat::Bitmap>();
    // Throws on a file that cannot be decoded, for the same reason.
    if (!DecodeJpegFile(path, *picture)) throw std::runtime_error("cannot decode " + path);
    return picture;
}

}  // namespace menue2e
