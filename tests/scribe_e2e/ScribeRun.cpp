/*
 * Helpers that the scribe end-to-end tests use to reach the live scribe form and its current task,
 * to turn letter blocks' board positions into screen points, and to drive drags and pixel checks
 * through the test app. Every helper looks the form and task up again when called, so it acts on
 * whatever task is current at that moment.
 */
#include "ScribeRun.h"

#include <algorithm>
#include <stdexcept>

#include "app/CDisplay.h"
#include "games/scribe/TFormPodpisz3.h"
#include "menu/GameRegistry.h"

namespace scribee2e {

namespace fs = std::filesystem;

// The pack counts as built only when the general check passes and the scribe spec file exists.
bool ScribeRun::PackBuilt() {
    return ProgramRun::PackBuilt() && fs::exists(testsupport::GameDir() / "Data/Intf/Spec/R3_Tpod3.xji");
}

TFormPodpisz3& ScribeRun::Scribe() {
    // Throws instead of dereferencing when the registry has no scribe form under game 1.
    if (!Games().FormOf<TFormPodpisz3>(1)) throw std::logic_error("no scribe form");
    return *Games().FormOf<TFormPodpisz3>(1);
}

ScribeTask& ScribeRun::Task() {
    TFormPodpisz3& form = Scribe();
    // With five tasks, a current index of 5 throws here instead of indexing past the list.
    if (form.Current() >= form.Tasks().Count()) throw std::logic_error("no task");
    return const_cast<ScribeTask&>(form.Tasks()[form.Current()]);
}

plat::Point ScribeRun::ScreenCentre(const CTableBlock& block) {
    const CKompTable& board = Scribe().Board();
    // Block X and Y are board-relative, so the board's origin is added: board left 100, block X
    // 40, width 30 gives screen X 155.
    return plat::Point{board.Left() + block.X + block.Width / 2, board.Top() + block.Y + block.Height / 2};
}

plat::Point ScribeRun::SlotCentre(int slot) { return ScreenCentre(*Task().Box->Slots.At(slot)->Value.Target); }

const std::string& ScribeRun::Expected(int slot) { return Task().Box->Slots.At(slot)->Value.Target->Text; }

int ScribeRun::SlotCount() { return Task().Box->Slots.Count(); }

CTableBlock* ScribeRun::LooseLetter(const std::string& glyph) {
    // Returns the first block with that text, or null when none matches.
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
    App().Drag(from.X, from.Y, to.X, to.Y);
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
    // Reads one pixel 2 px left of the target's left edge, at its vertical centre.
    return App().Pixel(c.X - target.Width / 2 - 2, c.Y);
}

bool ScribeRun::ShowsLetter(const CTableBlock& letter) const {
    const CKompTable& board = Scribe().Board();
    // Compares every third pixel both ways: a 30x30 letter checks 100 points, and the first
    // mismatch returns false.
    for (int y = 0; y < letter.Height; y += 3)
        for (int x = 0; x < letter.Width; x += 3)
            if (App().Pixel(board.Left() + letter.X + x, board.Top() + letter.Y + y) != letter.Picture->Pixel(x, y))
                return false;
    return true;
}

std::vector<std::string> ScribeRun::SoundsSinceMark() const {
    std::vector<std::string> paths;
    // Paths from index soundMark_ to the end of the app's sound list, in recorded order.
    for (size_t i = soundMark_; i < App().Sounds().size(); ++i) paths.push_back(App().Sounds()[i].Path);
    return paths;
}

}  // namespace scribee2e
