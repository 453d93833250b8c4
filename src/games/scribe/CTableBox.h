// The answer row of the scribe game: one slot per letter of the word, in word order. It owns the
// target block of each slot (its place, size and expected glyph) and the blocks lying in the
// slots; a block dropped on it flies into the slot under its centre and is judged there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "games/scribe/CTable.h"
#include "platform/Geometry.h"

// Blocks the window thread for ms with what has been drawn in view; empty: no waiting.
using TablePause = std::function<void(int ms)>;

class CTableBox : public CTable {
public:
    enum : uint8_t { kNeutral = 0, kCorrect = 1, kWrong = 2 };

    struct SSlot {
        uint8_t State = kNeutral;
        std::unique_ptr<CTableBlock> Target;
        CTableBlock* Placed = nullptr;  // also in the box's Blocks
    };

    // [0] neutral frame, [1] correct frame, [2] wrong frame, [3] fill of an empty slot.
    static const plat::Colour kDefaultColours[4];
    static constexpr int kDropSteps = 5;
    static constexpr int kDropStepMs = 40;
    static constexpr int kFrame = 4;

    CTableBox() = default;
    ~CTableBox() override;

    void Draw(plat::Canvas& canvas, int x, int y) const override;
    // The CTable removals; the slot the block lay in becomes empty and neutral.
    std::unique_ptr<CTableBlock> RemoveAt(int x, int y) override;
    std::unique_ptr<CTableBlock> RemoveLike(const CTableBlock& pattern) override;
    std::unique_ptr<CTableBlock> Remove(const CTableBlock* block) override;

    // A null target is ignored.
    void AddSlot(std::unique_ptr<CTableBlock> target);
    // The first slot whose target lies under the point.
    SSlot* SlotAt(int x, int y);
    // Offers a block the caller holds to the empty slot under its centre: it flies there in
    // five steps (pause between them), the box takes it (block becomes null) and the slot shows
    // ScribeDrop's judgement of it.
    // False, the block left with the caller, when there is no such slot.
    bool Drop(std::unique_ptr<CTableBlock>& block, plat::Canvas& screen, uint8_t* stateOut,
              plat::Canvas& background, const TablePause& pause);

    bool AllFilled() const;
    bool AllCorrect() const;
    // The block of the first wrong slot in word order, taken out; null when every placed block
    // is right.
    std::unique_ptr<CTableBlock> TakeBackFirstWrong();

    // The slot targets in a centred row with room for their frames; spread when they do not fit.
    void LayoutSlots(int left, int right, bool setHome, int gap, int y);
    // Every slot with its target's glyph inside it: the answer.
    void DrawAnswer(plat::Canvas& canvas, int x, int y) const;
    // Copies the 4-pixel ring around the block from background to screen, so that a slot shows
    // its new frame while its block is lifted.
    void RestoreSlotRing(const CTableBlock& block, plat::Canvas& screen, plat::Canvas& background) const;
    // Null restores the default set; the colours are borrowed.
    void SetColours(const plat::Colour* colours);
    const plat::Colour* Colours() const { return colours_; }

    MyList<SSlot> Slots;
    bool FixCorrect = false;

private:
    void DrawSlotFrame(plat::Canvas& canvas, int x, int y, bool fill, uint8_t state, const CTableBlock& target) const;
    void EmptySlotOf(const CTableBlock* block);

    const plat::Colour* colours_ = kDefaultColours;
};
