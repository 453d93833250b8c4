#include "OddOneOutRun.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/CDisplay.h"
#include "app/Program.h"
#include "games/oddoneout/TFormRoZidAdavor2.h"
#include "gfx/Jpeg.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/GameRegistry.h"
#include "menu/TFormKoniecGry.h"
#include "menu/TFormMain.h"
#include "platform/Form.h"
#include "root/ProgramReset.h"

namespace oddoneoute2e {

namespace fs = std::filesystem;

OddOneOutRun::OddOneOutRun(int screenWidth, int screenHeight)
    : app_(screenWidth, screenHeight), programDir_(temp_.Path() / "program") {
    fs::create_directories(programDir_);
    const fs::path game = testsupport::GameDir();
    fs::create_directory_symlink(game / "Data", programDir_ / "Data");
    fs::create_symlink(game / "resource.pak", programDir_ / "resource.pak");
    options_.ProgramDir = programDir_;
    options_.InstanceDir = temp_.Path() / "instance";
    fs::create_directories(options_.InstanceDir);
}

OddOneOutRun::~OddOneOutRun() {
    app_.Backend().OnPresent = nullptr;
    ResetProgram();
}

bool OddOneOutRun::PackBuilt() {
    const fs::path game = testsupport::GameDir();
    return fs::exists(game / "resource.pak") && fs::exists(game / "Data/Intf/Spec/R3_Tcnp.xji");
}

int OddOneOutRun::Run() { return RunMowiaki({}, app_.App(), options_); }

TFormMain& OddOneOutRun::Menu() {
    if (!Forms().Main) throw std::logic_error("no main menu");
    return *Forms().Main;
}

TFormRoZidAdavor2& OddOneOutRun::Form() {
    if (!Games().FormOf<TFormRoZidAdavor2>(3)) throw std::logic_error("no odd-one-out form");
    return *Games().FormOf<TFormRoZidAdavor2>(3);
}

CgraNiep_Karty& OddOneOutRun::Game() { return Form().Game(); }

TFormKoniecGry& OddOneOutRun::Summary() {
    if (!Forms().KoniecGry) throw std::logic_error("no summary");
    return *Forms().KoniecGry;
}

void OddOneOutRun::StartFromMenu() {
    // Tab 3 of the strip: y 190 to 270 in the 800x600 set, 243 to 345 in the 1024x768 set.
    const plat::Rect strip = Menu().g_Menu->BoundsRect();
    app_.Click(strip.Left + 40, strip.Top + (Display().IsSmallSet() ? 230 : 295));
    Click(Menu().StartButton());
}

void OddOneOutRun::Click(const plat::Control& control) {
    const plat::Form& form = control.OwnerForm();
    const plat::Rect r = control.BoundsRect();
    app_.Click(form.Left() + (r.Left + r.Right) / 2, form.Top() + (r.Top + r.Bottom) / 2);
}

void OddOneOutRun::ClickCard(int slot) {
    const plat::Rect r = Game().CardRect(slot);
    app_.Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

void OddOneOutRun::RightClickCard(int slot) {
    const plat::Rect r = Game().CardRect(slot);
    app_.RightClick((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

int OddOneOutRun::OddSlot() { return Game().CurrentTask().oddIndex; }

int OddOneOutRun::WrongSlot() { return (OddSlot() + 1) % Game().CardsPerTask(); }

// The summary's buttons are 70 x 60 at (235, 340) and (325, 340) of the summary.
void OddOneOutRun::ClickPlayAgain() { app_.Click(Summary().Left() + 235 + 35, Summary().Top() + 340 + 30); }

void OddOneOutRun::ClickEnd() { app_.Click(Summary().Left() + 325 + 35, Summary().Top() + 340 + 30); }

void OddOneOutRun::WatchPresents(std::function<void(const plat::Bitmap& screen)> watch) {
    app_.Backend().OnPresent = std::move(watch);
}

std::unique_ptr<plat::Bitmap> OddOneOutRun::ScreenCopy() const {
    auto copy = std::make_unique<plat::Bitmap>();
    copy->Assign(app_.Screen());
    return copy;
}

bool OddOneOutRun::Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, int x, int y) {
    if (picture.Empty()) return false;
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px)
            if (screen.Pixel(x + px, y + py) != picture.Pixel(px, py)) return false;
    return true;
}

bool OddOneOutRun::ShowsTask() const {
    const CgraNiep_Karty& game = Game();
    for (int slot = 0; slot < game.CardsPerTask(); ++slot) {
        const CSlowa::SPaczka* word = game.CurrentTask().cards[static_cast<size_t>(slot)];
        plat::Bitmap picture;
        if (!word || !word->picture || !word->picture->DecodeTo(picture)) return false;
        const plat::Rect r = game.CardRect(slot);
        if (!ScreenShows(picture, r.Left, r.Top)) return false;
    }
    return true;
}

std::vector<std::string> OddOneOutRun::WordsSaid(size_t from, bool waited) const {
    const std::string prefix = "Data/Smd/";
    std::vector<std::string> names;
    const auto& sounds = app_.Sounds();
    for (size_t i = from; i < sounds.size(); ++i) {
        const std::string& path = sounds[i].Path;
        if (sounds[i].Wait != waited || path.rfind(prefix, 0) != 0) continue;
        names.push_back(path.substr(prefix.size(), path.size() - prefix.size() - 3));
    }
    return names;
}

namespace {

int32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

}  // namespace

std::vector<GameRecord> OddOneOutRun::Records() const {
    std::ifstream in(programDir_ / "prgst3.stt", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<GameRecord> records;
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

}  // namespace oddoneoute2e
