// The odd-one-out game without its window: the playable phoneme-and-position combinations of the
// settings, the tasks of one game (a row of 4 to 6 words of which one has a contrast phoneme),
// the row's geometry, and what a click, a right click, "say all" and help do to the task on
// screen. Drawing on the window, voices and pauses go through the host form.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/CSlowa.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

class COddOneOutHost;
class CUstGry;
class CZoom;
class GameOutcomes;

class CgraNiep_Karty {
public:
    static constexpr int kMaxCards = 6;
    static constexpr int kMaxCombos = 12;
    static constexpr plat::Colour kSolvedMarkColour = plat::MakeColour(255, 0, 255);
    static constexpr int kFlashMs = 200;       // a flash without the word
    static constexpr int kAfterFlashMs = 50;   // added to every flash

    // What a left click on the row came to.
    enum class ClickResult { NoCard, OddFound, WrongCard, AlreadySolved };
    // What a click's result counts: the odd card found is a right answer, another card a wrong one;
    // a click beside the cards or on a solved task counts nothing. The click itself is activity,
    // which the form notes for every click.
    static void CountClick(ClickResult result, GameOutcomes& outcomes);

    struct STask {
        int32_t target = 0;    // position bit | phoneme bit practised
        int32_t contrast = 0;  // the odd card's phonemes in the same position
        bool solved = false;
        std::array<CSlowa::SPaczka*, kMaxCards> cards{};  // borrowed from the catalogue
        int32_t oddIndex = 0;
    };

    // The contrast combination of a practised one: its contrast phonemes, its position.
    static int32_t ContrastOf(int32_t target);

    CgraNiep_Karty(COddOneOutHost& host, CSlowa& slowa);

    // The row's centre and top on the screen, and the graphics set (card size and gaps).
    void SetUp(int top, int centerX, bool bigSet);

    // Builds the catalogue's pool and the playable combinations of the settings; false when none
    // is playable at the settings' level.
    bool CanStart(const CUstGry& settings);
    // What the last CanStart counted: the words of the fullest chosen phoneme and position, and
    // the words a task draws from one (its cards but the odd one).
    int FullestCellWords() const { return fullestCell_; }
    int WordsNeededPerCell() const { return neededPerCell_; }
    // A new game of taskCount tasks of cardsPerTask cards from the playable combinations, every
    // picture loaded; the first task is current. No combination gives no task.
    void BuildGame(int cardsPerTask, int taskCount);

    void DrawTask(plat::Canvas& canvas) const;
    ClickResult ClickCard(int x, int y);
    // Shows the card under (x, y) in the zoom view and says it; false when no card is there.
    bool ZoomCard(CZoom& zoom, int x, int y);
    // Every card of the row flashed and said, left to right.
    void SayAll();
    // The odd word said, without waiting; the task stays as it is.
    void SayOdd();
    void PreviousTask();
    void NextTask();
    bool AllSolved() const;
    int UnsolvedCount() const;

    // The slot under (x, y), or -1; and the screen rectangle of a slot.
    int CardAt(int x, int y) const;
    plat::Rect CardRect(int slot) const;

    int Current() const { return current; }
    int TaskCount() const { return taskCount; }
    int CardsPerTask() const { return cardsPerTask; }
    const STask& Task(int i) const { return tasks[static_cast<size_t>(i)]; }
    const STask& CurrentTask() const { return Task(current); }
    int ComboCount() const { return comboCount; }
    const std::array<uint16_t, kMaxCombos>& Combos() const { return combos; }
    plat::Size CardSize() const { return {cardWidth, cardHeight}; }
    int FirstX() const { return firstX; }
    int Step() const { return step; }
    int Top() const { return top; }

private:
    void BuildTasks();
    void ShuffleCombos();
    void FillTasks();
    void FillTask(STask& task);
    void DrawSolvedMark(plat::Canvas& canvas) const;
    void FlashCard(int slot, bool sayWord);
    bool HasTask() const { return current >= 0 && current < taskCount; }

    int gap = 0;
    int firstX = 0;
    int step = 0;
    bool bigSet = false;
    std::vector<STask> tasks;
    int current = 0;
    int taskCount = 0;
    int centerX = 0;
    int top = 0;
    int cardsPerTask = 0;
    COddOneOutHost& host_;
    CSlowa& slowa_;
    int cardWidth = 0;
    int cardHeight = 0;
    std::array<uint16_t, kMaxCombos> combos{};
    int comboCount = 0;
    int fullestCell_ = 0;
    int neededPerCell_ = 0;
};
