// The state and rules of one memory game: dealing the drawn words as pairs onto a grid of 6, 12 or
// 20 cards, turning two cards per attempt, praising a pair or turning a wrong pair back after a
// pause, the hint, and the scoring reported as the game's outcomes. Drawing goes through the host
// form.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/memory/CKarta.h"
#include "games/memory/PairRule.h"

class CDisplay;
class CMemoryHost;
class CSlowa;
class GameOutcomes;
class CUstGry;

class graMemory {
public:
    static constexpr int kHintPausePerCardMs = 80;

    // The game's readiness check: at least 4 x Poziom words pass the catalogue's filter with the
    // settings, and the filtered list stays for the deal.
    static bool HasEnoughWords(CSlowa& slowa, const CUstGry& settings);
    // Four pairs a level: 4, 8 or 12 words.
    static int WordsNeeded(const CUstGry& settings);

    // Deals the first `pairs` words of the catalogue's drawn list (fewer when fewer are drawn)
    // and lays the cards out. 3, 6 or 10 pairs; any other number throws std::runtime_error
    // "Błędna liczba kart!". The display gives the cards' size and grid. outcomes is borrowed and
    // may be null (nothing is counted).
    graMemory(CMemoryHost& form, CSlowa& slowa, const CDisplay& display, int pairs, GameOutcomes* outcomes);
    ~graMemory();
    graMemory(const graMemory&) = delete;
    graMemory& operator=(const graMemory&) = delete;

    // Every pair found (a board on which nothing could be dealt is never finished).
    bool IsFinished() const { return remaining == 0 && dealt_ > 0; }
    bool InputEnabled() const { return inputEnabled; }
    // The help: shows every card in play for a moment and counts a hint.
    void Hint();
    void DrawAllBacks(plat::Canvas& canvas) const;
    void DrawAllFaces(plat::Canvas& canvas) const;

    // What a card hands on.
    void OnCardClick(CKarta& card);
    void OnMatchTimer(CKarta& card);
    void OnMissTimer(CKarta& card);

    // The game has been stopped (summary shown, form closed): pending timers are switched off,
    // and later clicks, ticks and hints change nothing.
    void Stop();
    bool Stopped() const { return stopped_; }

    // The cards by slot (grid order); a slot may be empty when fewer words were drawn.
    int SlotCount() const { return static_cast<int>(cards.size()); }
    CKarta* Card(int slot) const { return cards[static_cast<size_t>(slot)].get(); }
    CKarta* First() const { return first; }
    int Remaining() const { return remaining; }
    int Turned() const { return turned; }

private:
    void Deal(CSlowa& slowa, int pairs);
    void PutCard(int word, int kind, CSlowa& slowa);
    int FreeSlotFrom(int slot) const;
    void LayOut();
    void TurnFirst(CKarta& card);
    void TurnSecond(CKarta& card);
    void Count(const memory::PairOutcome& outcome);
    void TakePair(CKarta& second);

    std::vector<std::unique_ptr<CKarta>> cards;
    CMemoryHost& form;
    const CDisplay& display_;
    CKarta* first = nullptr;
    int16_t remaining = 0;
    int16_t turned = 0;
    bool inputEnabled = true;

    GameOutcomes* outcomes_;
    int dealt_ = 0;
    bool stopped_ = false;
};
