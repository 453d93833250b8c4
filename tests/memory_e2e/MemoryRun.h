// Plays the memory game in the real program the way a child does: the therapist opens tab 2 and
// presses start, the child clicks the places of the cards on the screen, and the summary is
// answered. Which card is which is read from the game the form shows, as a child remembers what it
// has seen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/ProgramRun.h"

class CKarta;
class TFormVovore2;
class graMemory;

namespace memorye2e {

using testsupport::GameRecord;

class MemoryRun : public testsupport::ProgramRun {
public:
    using ProgramRun::ProgramRun;

    static bool PackBuilt();

    static TFormVovore2& Memory();
    static graMemory& Game();

    // Tab 2, then start.
    void StartMemoryFromMenu() { StartGameFromMenu(2); }
    // A click on the middle of a card's place on the screen.
    void ClickCard(const CKarta& card);

    // The two cards of the word of slot s's card; the card of slot s first.
    static std::pair<CKarta*, CKarta*> PairOf(int slot);
    // The names of the cards by slot: the deal as the child sees it.
    static std::vector<std::string> Deal();
};

}  // namespace memorye2e
