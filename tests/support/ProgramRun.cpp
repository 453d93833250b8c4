/*
 * Builds a program folder of links to the built game's data inside a temporary folder, runs the
 * program there through RunMowiaki on the headless app, and feeds it a script of phases. Pump
 * calls the front phase once per loop step and moves on only when it returns true. It queues
 * itself with Step while phases remain, so the script's end stops the queuing. The helpers turn
 * controls, tabs and summary buttons into screen clicks, compare screen pixels with pictures, and
 * read the statistics file's 44-byte records.
 */
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "app/CDisplay.h"
#include "app/Program.h"
#include "app/TFormReklama.h"
#include "gfx/Jpeg.h"
#include "gfx/ResourcePack.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "platform/Form.h"
#include "play/TFormKoniecGry.h"
#include "root/ProgramReset.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// A tree of links to every file of the pack but the missing ones.
void LinkPackWithout(const fs::path& game, const fs::path& programDir, const std::vector<std::string>& missing) {
    // The root is made canonical so that fs::relative and the entry paths share one base, and each
    // link made points at the real file.
    const fs::path data = fs::canonical(game / "Data");
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const fs::path relative = "Data" / fs::relative(entry.path(), data);
        // The walk meets a folder before its contents, so the folder exists as a real one before
        // any link goes into it; that is what lets single files be left out.
        if (entry.is_directory()) {
            fs::create_directories(programDir / relative);
        } else if (std::find(missing.begin(), missing.end(), relative.generic_string()) == missing.end()) {
            fs::create_symlink(entry.path(), programDir / relative);
        }
    }
}

int32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened to unsigned before the 24-bit shift, so a byte of 0x80 or more does
    // not shift into an int's sign bit; bytes FF FF FF FF give -1.
    return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

}  // namespace

ProgramRun::ProgramRun(int screenWidth, int screenHeight) : ProgramRun(screenWidth, screenHeight, {}) {}

// temp_ is declared before programDir_, so the temporary folder exists by the time programDir_ is
// built from its path.
ProgramRun::ProgramRun(int screenWidth, int screenHeight, const std::vector<std::string>& missing)
    : app_(screenWidth, screenHeight), programDir_(temp_.Path() / "program") {
    fs::create_directories(programDir_);
    const fs::path game = GameDir();
    fs::create_symlink(game / "resource.pak", programDir_ / "resource.pak");
    // With nothing missing, Data is a single directory link; otherwise LinkPackWithout rebuilds
    // the tree file by file.
    if (missing.empty())
        fs::create_directory_symlink(game / "Data", programDir_ / "Data");
    else
        LinkPackWithout(game, programDir_, missing);
    options_.ProgramDir = programDir_;
    options_.InstanceDir = temp_.Path() / "instance";
    fs::create_directories(options_.InstanceDir);
    // Requests are recorded and answered as opened, so no browser starts and tests read them
    // through OpenedPages.
    options_.OpenPage = [this](const std::string& path) {
        openedPages_.push_back(path);
        return true;
    };
}

// The destructor body runs before the members are destroyed, so ResetProgram runs while the app
// and the temporary folder still exist.
ProgramRun::~ProgramRun() { ResetProgram(); }

bool ProgramRun::PackBuilt() {
    const fs::path game = GameDir();
    return fs::exists(game / "resource.pak") && fs::exists(game / "Data/Intf/Spec/R2_Tm1.xji");
}

int ProgramRun::Run() {
    // pumping_ stops a second Run from queuing a second pump; with no phases, no pump starts.
    if (!phases_.empty() && !pumping_) {
        pumping_ = true;
        app_.Step([this] { Pump(); });
    }
    return RunMowiaki(args_, app_.App(), options_);
}

void ProgramRun::Pump() {
    if (phases_.empty()) return;
    PhaseEntry& entry = phases_.front();
    // A phase's budget counts its false results: with maxSteps 100, the 100th false return fails
    // the test and drops the rest of the script so the loop can end.
    if (entry.phase()) {
        phases_.pop_front();
    } else if (--entry.stepsLeft <= 0) {
        ADD_FAILURE() << "a phase of the script did not end in time";
        phases_.clear();
    }
    if (!phases_.empty()) app_.Step([this] { Pump(); });
}

void ProgramRun::Phase(std::function<bool()> phase, int maxSteps) {
    phases_.push_back(PhaseEntry{std::move(phase), maxSteps});
}

void ProgramRun::Do(std::function<void()> action) {
    Phase([action = std::move(action)] {
        action();
        return true;
    });
}

void ProgramRun::LeaveFromMenu() {
    Do([this] { PressEsc(); });
    // The closing screen can take steps to appear, so this waits up to 100 steps for Reklama to
    // exist and be visible before clicking its exit button.
    Phase([this] {
        if (!Forms().Reklama || !Forms().Reklama->Visible()) return false;
        Click(Forms().Reklama->ExitButton());
        return true;
    }, 100);
}

void ProgramRun::Frames(int n) {
    // The lambda is not mutable, so the count lives behind a shared pointer it can decrement; n =
    // 3 returns false at 2, 1 and 0 and true on the fourth call, within the budget of 5.
    auto left = std::make_shared<int>(n);
    Phase([left] { return --*left < 0; }, n + 2);
}

TFormMain& ProgramRun::Menu() {
    if (!Forms().Main) throw std::logic_error("no main menu");
    return *Forms().Main;
}

TFormKoniecGry& ProgramRun::Summary() {
    if (!Forms().KoniecGry) throw std::logic_error("no summary");
    return *Forms().KoniecGry;
}

void ProgramRun::Click(const plat::Control& control) {
    const plat::Form& form = control.OwnerForm();
    const plat::Rect r = control.BoundsRect();
    // Bounds are relative to the form, so the form's position is added: a form at (100, 50) with
    // bounds 10..30 by 20..40 is clicked at (120, 80).
    app_.Click(form.Left() + (r.Left + r.Right) / 2, form.Top() + (r.Top + r.Bottom) / 2);
}

void ProgramRun::Click(CCheckBut& check) { Click(check.GetImage()); }

void ProgramRun::ClickStrip(int y) {
    const plat::Rect strip = Menu().g_Menu->BoundsRect();
    // The strip's own bounds give the origin with no form position added, and x is always 40 in
    // from its left edge.
    app_.Click(strip.Left + 40, strip.Top + y);
}

// The middle of each tab's range of the strip (y in the strip), in the 800x600 and 1024x768 sets.
int ProgramRun::TabMiddle(int tab, bool smallSet) {
    static constexpr int kSmall[] = {39, 111, 183, 255, 327, 400};
    static constexpr int kLarge[] = {53, 143, 233, 323, 413, 516};
    // Tab 3 of the small set gives 183.
    if (tab < 1 || tab > 6) throw std::logic_error("no such tab");
    return smallSet ? kSmall[tab - 1] : kLarge[tab - 1];
}

void ProgramRun::ClickTab(int tab) { ClickStrip(TabMiddle(tab, Display().IsSmallSet())); }

void ProgramRun::StartGameFromMenu(int tab) {
    ClickTab(tab);
    // Menu() is looked up when this is called, so the main form must already exist then.
    Click(Menu().SettingsView().StartButton());
}

// The summary's buttons are 70 x 60 at (235, 340) and (325, 340) of the summary.
void ProgramRun::ClickPlayAgain() { app_.Click(Summary().Left() + 235 + 35, Summary().Top() + 340 + 30); }

// Half the button's size is added to reach its middle, so end is clicked at the summary's (360,
// 370), as play again is at (270, 370).
void ProgramRun::ClickEnd() { app_.Click(Summary().Left() + 325 + 35, Summary().Top() + 340 + 30); }

void ProgramRun::Photograph(const std::string& name) const {
    const fs::path folder = BuildDir() / "screenshots";
    fs::create_directories(folder);
    WritePng(app_.Screen(), folder / name);
}

bool ProgramRun::ScreenShows(const plat::Bitmap& picture, int x, int y) const {
    // An empty picture never counts as shown; otherwise every pixel must match, and the first
    // difference ends the scan.
    if (picture.Empty()) return false;
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px)
            if (app_.Pixel(x + px, y + py) != picture.Pixel(px, py)) return false;
    return true;
}

bool ProgramRun::ScreenShows(const plat::Bitmap& picture, const plat::Rect& screen, int fromX, int fromY) const {
    // The size compared is the rectangle's, so fromX plus its width and fromY plus its height must
    // stay inside the picture.
    if (screen.IsEmpty()) return false;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x)
            if (app_.Pixel(screen.Left + x, screen.Top + y) != picture.Pixel(fromX + x, fromY + y)) return false;
    return true;
}

std::unique_ptr<plat::Bitmap> ProgramRun::PackPicture(const std::string& name) {
    auto picture = std::make_unique<plat::Bitmap>();
    // A picture that cannot be loaded throws instead of giving an empty bitmap.
    if (!OtworzBMP(name, *picture)) throw std::runtime_error("no picture " + name);
    return picture;
}

std::unique_ptr<plat::Bitmap> ProgramRun::JpegPicture(const std::string& path) {
    auto picture = std::make_unique<plat::Bitmap>();
    if (!DecodeJpegFile(path, *picture)) throw std::runtime_error("cannot decode " + path);
    return picture;
}

std::vector<GameRecord> ProgramRun::Records() const { return RecordsIn(programDir_ / "prgst3.stt"); }

std::vector<GameRecord> ProgramRun::RecordsIn(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing file reads as no bytes and so gives no records.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<GameRecord> records;
    // Records follow a 20-byte header at the offsets StatBytes writes; a last record cut short is
    // skipped, so 118 bytes give two records and ignore the last 10.
    for (size_t at = 20; at + 44 <= bytes.size(); at += 44) {
        GameRecord r;
        r.Game = Le32(bytes, at);
        r.Level = Le16(bytes, at + 20);
        r.Phonemes = Le16(bytes, at + 22);
        r.Positions = Le16(bytes, at + 24);
        r.Seconds = Le32(bytes, at + 26);
        r.Completed = Le16(bytes, at + 30);
        r.Hints = Le32(bytes, at + 32);
        r.Correct = Le32(bytes, at + 36);
        r.Wrong = Le32(bytes, at + 40);
        records.push_back(r);
    }
    return records;
}

void ProgramRun::Meanwhile(int64_t fromMs, int64_t everyMs, int n, const std::function<void(int i)>& input) {
    // Input i arrives at fromMs + i * everyMs: fromMs 1000, everyMs 200 and n 3 give 1000, 1200
    // and 1400.
    for (int i = 0; i < n; ++i) app_.ArrivingAt(fromMs + i * everyMs, [&] { input(i); });
}

int64_t ProgramRun::LongestInputDelayMs() const {
    int64_t longest = 0;
    // Each delay is the time taken minus the time of arrival; with no timed input the result is 0.
    for (const auto& taken : app_.TimedInput()) longest = std::max(longest, taken.TakenMs - taken.ArrivalMs);
    return longest;
}

}  // namespace testsupport
