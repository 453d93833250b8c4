#include "MemoryRun.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/CDisplay.h"
#include "app/Program.h"
#include "games/memory/TFormVovore2.h"
#include "gfx/Jpeg.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/GameRegistry.h"
#include "menu/TFormKoniecGry.h"
#include "menu/TFormMain.h"
#include "platform/Form.h"
#include "root/ProgramReset.h"

namespace memorye2e {

namespace fs = std::filesystem;

MemoryRun::MemoryRun(int screenWidth, int screenHeight)
    : app_(screenWidth, screenHeight), programDir_(temp_.Path() / "program") {
    fs::create_directories(programDir_);
    const fs::path game = testsupport::GameDir();
    fs::create_directory_symlink(game / "Data", programDir_ / "Data");
    fs::create_symlink(game / "resource.pak", programDir_ / "resource.pak");
    options_.ProgramDir = programDir_;
    options_.InstanceDir = temp_.Path() / "instance";
    fs::create_directories(options_.InstanceDir);
}

MemoryRun::~MemoryRun() { ResetProgram(); }

bool MemoryRun::PackBuilt() {
    const fs::path game = testsupport::GameDir();
    return fs::exists(game / "resource.pak") && fs::exists(game / "Data/Intf/Spec/R3_Tmem2.xji");
}

int MemoryRun::Run() { return RunMowiaki({}, app_.App(), options_); }

TFormMain& MemoryRun::Menu() {
    if (!Forms().Main) throw std::logic_error("no main menu");
    return *Forms().Main;
}

TFormVovore2& MemoryRun::Memory() {
    if (!Games().FormOf<TFormVovore2>(2)) throw std::logic_error("no memory form");
    return *Games().FormOf<TFormVovore2>(2);
}

graMemory& MemoryRun::Game() {
    if (!Memory().Game()) throw std::logic_error("no memory game");
    return *Memory().Game();
}

TFormKoniecGry& MemoryRun::Summary() {
    if (!Forms().KoniecGry) throw std::logic_error("no summary");
    return *Forms().KoniecGry;
}

void MemoryRun::StartMemoryFromMenu() {
    // Tab 2 of the strip: y 110 to 190 in the 800x600 set, 150 to 250 in the 1024x768 set.
    const plat::Rect strip = Menu().g_Menu->BoundsRect();
    app_.Click(strip.Left + 40, strip.Top + (Display().IsSmallSet() ? 150 : 200));
    Click(Menu().StartButton());
}

void MemoryRun::Click(const plat::Control& control) {
    const plat::Form& form = control.OwnerForm();
    const plat::Rect r = control.BoundsRect();
    app_.Click(form.Left() + (r.Left + r.Right) / 2, form.Top() + (r.Top + r.Bottom) / 2);
}

void MemoryRun::ClickCard(const CKarta& card) {
    const plat::Rect r = card.Place();
    app_.Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// The summary's buttons are 70 x 60 at (235, 340) and (325, 340) of the summary.
void MemoryRun::ClickPlayAgain() { app_.Click(Summary().Left() + 235 + 35, Summary().Top() + 340 + 30); }

void MemoryRun::ClickEnd() { app_.Click(Summary().Left() + 325 + 35, Summary().Top() + 340 + 30); }

std::pair<CKarta*, CKarta*> MemoryRun::PairOf(int slot) {
    CKarta* card = Game().Card(slot);
    for (int other = 0; other < Game().SlotCount(); ++other) {
        CKarta* partner = Game().Card(other);
        if (partner != card && partner->name == card->name) return {card, partner};
    }
    throw std::logic_error("a card without its partner");
}

std::vector<std::string> MemoryRun::Deal() {
    std::vector<std::string> names;
    for (int slot = 0; slot < Game().SlotCount(); ++slot) names.push_back(Game().Card(slot)->name);
    return names;
}

bool MemoryRun::ScreenShows(const plat::Bitmap& picture, int x, int y) const {
    if (picture.Empty()) return false;
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px)
            if (app_.Pixel(x + px, y + py) != picture.Pixel(px, py)) return false;
    return true;
}

bool MemoryRun::ScreenShows(const plat::Bitmap& picture, const plat::Rect& screen, int fromX, int fromY) const {
    if (screen.IsEmpty()) return false;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x)
            if (app_.Pixel(screen.Left + x, screen.Top + y) != picture.Pixel(fromX + x, fromY + y)) return false;
    return true;
}

std::unique_ptr<plat::Bitmap> MemoryRun::JpegPicture(const std::string& path) {
    auto picture = std::make_unique<plat::Bitmap>();
    if (!DecodeJpegFile(path, *picture)) throw std::runtime_error("cannot decode " + path);
    return picture;
}

namespace {

int32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

}  // namespace

std::vector<GameRecord> MemoryRun::Records() const {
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

}  // namespace memorye2e
