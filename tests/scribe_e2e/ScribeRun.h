// Runs the real program on a headless screen with the real data pack, and plays the scribe game
// the way a child does: the therapist opens tab 1 and presses start, the child drags letters
// from where they lie on the screen into the slots, and the summary is answered. Which letter is
// which is read from the task the form shows, as a child reads the letters it sees.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

class CTableBlock;
class CTableBox;
class TFormPodpisz3;
struct ScribeTask;

namespace scribee2e {

using testsupport::GameRecord;

class ScribeRun : public testsupport::ProgramRun {
public:
    using ProgramRun::ProgramRun;


    static bool PackBuilt();


    static TFormPodpisz3& Scribe();
    static ScribeTask& Task();  // the task on screen

    void StartScribeFromMenu() { StartGameFromMenu(1); }

    // Screen places of a letter on the board and of a slot's middle.
    static plat::Point ScreenCentre(const CTableBlock& block);
    static plat::Point SlotCentre(int slot);
    // A loose letter of the task on screen with this glyph (null when none lies loose).
    static CTableBlock* LooseLetter(const std::string& glyph);
    static CTableBlock* LooseLetterOtherThan(const std::string& glyph);
    static const std::string& Expected(int slot);
    static int SlotCount();
    // Queues a drag of the letter into the slot.
    void DragInto(const CTableBlock& letter, int slot);
    // Queues the right letter for every empty slot, in word order; the word is complete after it.
    void SolveTask() { DragRightLetters({}); }
    // The same for every empty slot but the skipped ones.
    void DragRightLetters(const std::vector<int>& skip);
    // The colour of the frame to the left of a slot, on the screen.
    plat::Colour SlotFrame(int slot) const;
    // True when the screen shows the glyph of the letter where the letter lies.
    bool ShowsLetter(const CTableBlock& letter) const;

    // Sounds played since the mark.
    void MarkSounds() { soundMark_ = App().Sounds().size(); }
    std::vector<std::string> SoundsSinceMark() const;
    static bool IsError(const std::string& path) { return path.starts_with("Data/Intf/Smd/b"); }
    static bool IsPraise(const std::string& path) { return path.starts_with("Data/Intf/Smd/g"); }


private:
    size_t soundMark_ = 0;
};

}  // namespace scribee2e
