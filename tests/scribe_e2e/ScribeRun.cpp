#include "ScribeRun.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/CDisplay.h"
#include "app/Program.h"
#include "games/scribe/TFormPodpisz3.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/GameRegistry.h"
#include "menu/TFormKoniecGry.h"
#include "menu/TFormMain.h"
#include "platform/Form.h"
#include "root/ProgramReset.h"

namespace scribee2e {

namespace fs = std::filesystem;

ScribeRun::ScribeRun(int screenWidth, int screenHeight)
    : app_(screenWidth, screenHeight), programDir_(temp_.Path() / "program") {
    fs::create_directories(programDir_);
    const fs::path game = testsupport::GameDir();
    fs::create_directory_symlink(game / "Data", programDir_ / "Data");
    fs::create_symlink(game / "resource.pak", programDir_ / "resource.pak");
    options_.ProgramDir = programDir_;
    options_.InstanceDir = temp_.Path() / "instance";
    fs::create_directories(options_.InstanceDir);
}

ScribeRun::~ScribeRun() { ResetProgram(); }

bool ScribeRun::PackBuilt() {
    const fs::path game = testsupport::GameDir();
    return fs::exists(game / "resource.pak") && fs::exists(game / "Data/Intf/Spec/R3_Tpod3.xji");
}

int ScribeRun::Run() { return RunMowiaki({}, app_.App(), options_); }

TFormMain& ScribeRun::Menu() {
    if (!Forms().Main) throw std::logic_error("no main menu");
    return *Forms().Main;
}

TFormPodpisz3& ScribeRun::Scribe() {
    if (!Games().FormOf<TFormPodpisz3>(1)) throw std::logic_error("no scribe form");
    return *Games().FormOf<TFormPodpisz3>(1);
}

TFormKoniecGry& ScribeRun::Summary() {
    if (!Forms().KoniecGry) throw std::logic_error("no summary");
    return *Forms().KoniecGry;
}

ScribeTask& ScribeRun::Task() {
    TFormPodpisz3& form = Scribe();
    if (form.Current() >= form.Tasks().Count()) throw std::logic_error("no task");
    return const_cast<ScribeTask&>(form.Tasks()[form.Current()]);
}

void ScribeRun::StartScribeFromMenu() {
    // Tab 1 of the strip: y 6 to 105 in the 800x600 set, 12 to 140 in the 1024x768 set.
    const plat::Rect strip = Menu().g_Menu->BoundsRect();
    app_.Click(strip.Left + 40, strip.Top + (Display().IsSmallSet() ? 50 : 70));
    Click(Menu().StartButton());
}

void ScribeRun::Click(const plat::Control& control) {
    const plat::Form& form = control.OwnerForm();
    const plat::Rect r = control.BoundsRect();
    app_.Click(form.Left() + (r.Left + r.Right) / 2, form.Top() + (r.Top + r.Bottom) / 2);
}

// The summary's buttons are 70 x 60 at (235, 340) and (325, 340) of the summary.
void ScribeRun::ClickPlayAgain() { app_.Click(Summary().Left() + 235 + 35, Summary().Top() + 340 + 30); }

void ScribeRun::ClickEnd() { app_.Click(Summary().Left() + 325 + 35, Summary().Top() + 340 + 30); }

plat::Point ScribeRun::ScreenCentre(const CTableBlock& block) {
    const CKompTable& board = Scribe().Board();
    return plat::Point{board.Left() + block.X + block.Width / 2, board.Top() + block.Y + block.Height / 2};
}

plat::Point ScribeRun::SlotCentre(int slot) { return ScreenCentre(*Task().Box->Slots.At(slot)->Value.Target); }

const std::string& ScribeRun::Expected(int slot) { return Task().Box->Slots.At(slot)->Value.Target->Text; }

int ScribeRun::SlotCount() { return Task().Box->Slots.Count(); }

CTableBlock* ScribeRun::LooseLetter(const std::string& glyph) {
    for (const auto& block : Task().Table->Blocks)
        if (block->Text == glyph) return block.get();
    return nullptr;
}

CTableBlock* ScribeRun::LooseLetterOtherThan(const std::string& glyph) {
    for (const auto& block : Task().Table->Blocks)
        if (block->Text != glyph) return block.get();
    return nullptr;
}

void ScribeRun::DragInto(const CTableBlock& letter, int slot) {
    const plat::Point from = ScreenCentre(letter);
    const plat::Point to = SlotCentre(slot);
    app_.Drag(from.X, from.Y, to.X, to.Y);
}

void ScribeRun::DragRightLetters(const std::vector<int>& skip) {
    // Letters are read now and dragged later: each takes a different loose block of its glyph.
    std::vector<const CTableBlock*> taken;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (Task().Box->Slots.At(slot)->Value.Placed) continue;
        if (std::find(skip.begin(), skip.end(), slot) != skip.end()) continue;
        const CTableBlock* letter = nullptr;
        for (const auto& block : Task().Table->Blocks)
            if (block->Text == Expected(slot) && std::find(taken.begin(), taken.end(), block.get()) == taken.end()) {
                letter = block.get();
                break;
            }
        if (!letter) throw std::logic_error("no loose letter " + Expected(slot));
        taken.push_back(letter);
        DragInto(*letter, slot);
    }
}

plat::Colour ScribeRun::SlotFrame(int slot) const {
    const CTableBlock& target = *Task().Box->Slots.At(slot)->Value.Target;
    const plat::Point c = ScreenCentre(target);
    return app_.Pixel(c.X - target.Width / 2 - 2, c.Y);
}

bool ScribeRun::ShowsLetter(const CTableBlock& letter) const {
    const CKompTable& board = Scribe().Board();
    for (int y = 0; y < letter.Height; y += 3)
        for (int x = 0; x < letter.Width; x += 3)
            if (app_.Pixel(board.Left() + letter.X + x, board.Top() + letter.Y + y) != letter.Picture->Pixel(x, y))
                return false;
    return true;
}

std::vector<std::string> ScribeRun::SoundsSinceMark() const {
    std::vector<std::string> paths;
    for (size_t i = soundMark_; i < app_.Sounds().size(); ++i) paths.push_back(app_.Sounds()[i].Path);
    return paths;
}

namespace {

int32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

}  // namespace

std::vector<GameRecord> ScribeRun::Records() const {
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

}  // namespace scribee2e
