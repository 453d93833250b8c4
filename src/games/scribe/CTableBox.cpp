/*
 * An answer row built on CTable: the placed letters live in the inherited Blocks list, while Slots
 * holds each slot's owned target block, a borrowed pointer to the letter placed in it and that
 * letter's state. The Remove overrides empty the matching slot, so a taken letter never leaves a
 * dangling Placed pointer. Drop picks a slot by the letter's centre, glides the letter onto the
 * target, then has ScribeDrop::Judge decide whether it is right and whether it is locked. The
 * targets give both the slot geometry and, in DrawAnswer, the letters of the right answer.
 */
#include "games/scribe/CTableBox.h"

#include "games/scribe/CHamowanie.h"
#include "games/scribe/ScribeDrop.h"
#include "gfx/Resample.h"
#include "platform/Canvas.h"
#include "platform/CanvasStateSaver.h"

// By DrawSlotFrame's use: index 0 frames a neutral slot, 1 a correct one, 2 a wrong one, and 3
// fills an empty slot.
const plat::Colour CTableBox::kDefaultColours[4] = {plat::MakeColour(0, 0, 128), plat::MakeColour(0, 255, 0),
                                                    plat::MakeColour(255, 0, 0), plat::MakeColour(255, 255, 255)};

// Clearing Slots destroys the targets; the placed letters are freed by the CTable base.
CTableBox::~CTableBox() {
    // The placed blocks go with the CTable part; the targets here.
    Slots.Clear();
}

void CTableBox::Draw(plat::Canvas& canvas, int x, int y) const {
    // The frames first and the placed letters over them, so a letter covers its slot's inside but
    // not its ring.
    for (const auto* n = Slots.Last(); n != Slots.End(); n = n->Prev)
        DrawSlotFrame(canvas, x, y, n->Value.Placed == nullptr, n->Value.State, *n->Value.Target);
    CTable::Draw(canvas, x, y);
}

// Each target is drawn in place of whatever is placed there, with the frames keeping their current
// states.
void CTableBox::DrawAnswer(plat::Canvas& canvas, int x, int y) const {
    for (const auto* n = Slots.Last(); n != Slots.End(); n = n->Prev) {
        const CTableBlock& target = *n->Value.Target;
        DrawSlotFrame(canvas, x, y, n->Value.Placed == nullptr, n->Value.State, target);
        target.Draw(canvas, x + target.X, y + target.Y);
    }
}

void CTableBox::DrawSlotFrame(plat::Canvas& canvas, int x, int y, bool fill, uint8_t state,
                              const CTableBlock& target) const {
    const plat::Rect r = target.Bounds().Offset(x, y);
    // Only an empty slot is filled; a placed letter covers the inside of the others.
    if (fill) {
        const plat::CanvasStateSaver keep(canvas);
        canvas.BrushColour = colours_[3];
        canvas.Brush = plat::BrushStyle::Solid;
        canvas.FillRect(r);
    }
    const plat::Colour frame = state == kCorrect ? colours_[1] : state == kWrong ? colours_[2] : colours_[0];
    // kFrame nested one-pixel rings, each a pixel further out, build a frame kFrame pixels wide
    // around the target.
    for (int k = 1; k <= kFrame; ++k) canvas.FrameRect(plat::Rect{r.Left - k, r.Top - k, r.Right + k, r.Bottom + k}, frame);
}

void CTableBox::EmptySlotOf(const CTableBlock* block) {
    for (SSlot& slot : Slots)
        if (slot.Placed == block) {
            slot.Placed = nullptr;
            // Back to neutral, so the emptied slot's frame loses its judged colour.
            slot.State = kNeutral;
        }
}

std::unique_ptr<CTableBlock> CTableBox::RemoveAt(int x, int y) {
    std::unique_ptr<CTableBlock> block = CTable::RemoveAt(x, y);
    if (block) EmptySlotOf(block.get());
    return block;
}

std::unique_ptr<CTableBlock> CTableBox::RemoveLike(const CTableBlock& pattern) {
    std::unique_ptr<CTableBlock> block = CTable::RemoveLike(pattern);
    if (block) EmptySlotOf(block.get());
    return block;
}

std::unique_ptr<CTableBlock> CTableBox::Remove(const CTableBlock* block) {
    std::unique_ptr<CTableBlock> taken = CTable::Remove(block);
    if (taken) EmptySlotOf(taken.get());
    return taken;
}

void CTableBox::AddSlot(std::unique_ptr<CTableBlock> target) {
    // A null target is ignored and adds no slot.
    if (!target) return;
    SSlot slot;
    slot.Target = std::move(target);
    Slots.Append(std::move(slot));
}

CTableBox::SSlot* CTableBox::SlotAt(int x, int y) {
    for (SSlot& slot : Slots)
        if (slot.Target->HitTest(x, y)) return &slot;
    return nullptr;
}

bool CTableBox::Drop(std::unique_ptr<CTableBlock>& block, plat::Canvas& screen, uint8_t* stateOut,
                     plat::Canvas& background, const TablePause& pause) {
    if (!block) return false;
    // A letter counts as over a slot when its centre lies in the slot's target rectangle.
    const plat::Point probe = block->Centre();
    SSlot* slot = SlotAt(probe.X, probe.Y);
    // The letter stays with the caller when no slot is under it or the slot is already taken.
    if (!slot || slot->Placed) return false;

    CHamowanie mx, my;
    mx.Start(static_cast<float>(block->X), static_cast<float>(slot->Target->X), kDropSteps);
    my.Start(static_cast<float>(block->Y), static_cast<float>(slot->Target->Y), kDropSteps);
    for (int i = 0; i < kDropSteps; ++i) {
        const int x = CHamowanie::ToPixel(mx.Next());
        const int y = CHamowanie::ToPixel(my.Next());
        block->MoveTo(x, y, nullptr, screen, background);
        if (pause) pause(kDropStepMs);
    }

    // The raw pointer is taken before the move, because AddFront leaves block null.
    CTableBlock* placed = block.get();
    AddFront(std::move(block));
    slot->Placed = placed;
    const ScribeDrop::Landing landing = ScribeDrop::Judge(placed->Text, slot->Target->Text, FixCorrect);
    slot->State = landing.Right ? kCorrect : kWrong;
    // A letter is locked only when Judge says so, which depends on FixCorrect.
    if (landing.Fixed) placed->Fixed = true;
    if (stateOut) *stateOut = slot->State;
    return true;
}

// An empty row counts as filled.
bool CTableBox::AllFilled() const {
    for (const SSlot& slot : Slots)
        if (!slot.Placed) return false;
    return true;
}

// Empty slots do not count as wrong, so a row with nothing placed is all correct.
bool CTableBox::AllCorrect() const {
    for (const SSlot& slot : Slots)
        if (slot.Placed && slot.State == kWrong) return false;
    return true;
}

std::unique_ptr<CTableBlock> CTableBox::TakeBackFirstWrong() {
    // Slots are searched in order, so the first wrong one in word order goes; Remove also empties
    // that slot.
    for (const SSlot& slot : Slots)
        if (slot.Placed && slot.State == kWrong) return Remove(slot.Placed);
    return nullptr;
}

void CTableBox::LayoutSlots(int left, int right, bool setHome, int gap, int y) {
    if (Slots.Empty()) return;
    const int count = Slots.Count();
    const int w = Slots.First()->Value.Target->Width;
    const int pitch = w + 2 * kFrame;
    const int total = count * pitch + gap * (count - 1);
    const bool spread = total > right - left;
    // Each slot takes w + 2·kFrame so the rings do not overlap; adding kFrame moves the first
    // target inside its own ring.
    int x = left + (right - left - total) / 2 + kFrame;
    int i = 0;
    for (SSlot& slot : Slots) {
        CTableBlock& target = *slot.Target;
        // The spread layout places targets with SpreadX on their own width and ignores x.
        target.X = spread ? SpreadX(left, right, target.Width, i, count) : x;
        target.Y = y;
        if (setHome) {
            target.HomeX = target.X;
            target.HomeY = y;
        }
        x += pitch + gap;
        ++i;
    }
}

void CTableBox::RestoreSlotRing(const CTableBlock& block, plat::Canvas& screen, plat::Canvas& background) const {
    const plat::Rect hole = block.Bounds();
    const plat::Rect outer{hole.Left - kFrame, hole.Top - kFrame, hole.Right + kFrame, hole.Bottom + kFrame};
    // Only the ring kFrame wide around the block is copied from background; the hole is left for
    // the block drawn next.
    CopyFrame(screen, outer.Left, outer.Top, background, outer, hole);
}

// Keeps the pointer, not a copy; null falls back to kDefaultColours.
void CTableBox::SetColours(const plat::Colour* colours) { colours_ = colours ? colours : kDefaultColours; }
