/*
 * A board control that lends its mouse input to one borrowed answer row and one borrowed heap of
 * loose letters. WndProc routes messages to MouseDown, MouseMove and MouseUp: a press lifts a
 * letter into dragged_, which owns it while it is held, and snapshots the board without it into
 * dragBackground_. Moves then draw straight on the control's canvas, restoring the uncovered parts
 * from that snapshot. A release offers the letter to the row first and to the heap second,
 * repaints from the shared buffer and raises OnBoxDrop or OnTableDrop. Every drag that ends
 * without a drop goes through CancelDrag.
 */
#include "games/scribe/CKompTable.h"

#include <algorithm>
#include <utility>

#include "games/scribe/CHamowanie.h"
#include "gfx/Resample.h"
#include "platform/Canvas.h"
#include "platform/CanvasStateSaver.h"

CKompTable::CKompTable(plat::Form& owner, plat::Bitmap& buffer, TablePause pause)
    : plat::PaintBox(owner), Pause(std::move(pause)), buffer_(buffer) {
    // SetBox hands this array to the box by pointer, so later changes to SlotColours show in the
    // row's frames.
    std::copy(std::begin(CTableBox::kDefaultColours), std::end(CTableBox::kDefaultColours), SlotColours);
    Hide();
    SetBounds(0, 0, 0, 0);
}

CKompTable::~CKompTable() = default;

// height comes before width; bufferX and bufferY place the board in the buffer, and dx and dy
// shift the control from there.
void CKompTable::Place(int bufferX, int bufferY, int dx, int dy, int height, int width) {
    bufferX_ = bufferX;
    bufferY_ = bufferY;
    SetBounds(bufferX + dx, bufferY + dy, width, height);
}

void CKompTable::SetTable(CTable* table) {
    // Cancelling first sends a held letter back to the old table, not into the new one.
    CancelDrag();
    table_ = table;
}

void CKompTable::SetBox(CTableBox* box) {
    CancelDrag();
    box_ = box;
    if (box_) box_->SetColours(SlotColours);
}

void CKompTable::PaintTo(plat::Canvas& canvas, int x, bool fill, int y) {
    if (fill) {
        // The saver puts the brush back when the block ends, so the row and letters draw with the
        // caller's canvas state.
        const plat::CanvasStateSaver keep(canvas);
        canvas.BrushColour = BackColour;
        canvas.Brush = plat::BrushStyle::Solid;
        canvas.FillRect(plat::Rect::FromSize(x, y, Width(), Height()));
    }
    // The row first and the loose letters over it, so a letter lying over a slot stays visible.
    if (box_) box_->Draw(canvas, x, y);
    if (table_) table_->Draw(canvas, x, y);
}

void CKompTable::PaintToBuffer() {
    if (Visible()) PaintTo(buffer_.GetCanvas(), bufferX_, FillBack, bufferY_);
}

void CKompTable::RepaintBoard() {
    if (!Visible()) return;
    PaintToBuffer();
    // Only this board's rectangle of the buffer is copied, so the rest of the owner's screen is
    // left alone.
    GetCanvas().CopyRect(ClientRect(), buffer_.GetCanvas(), plat::Rect::FromSize(bufferX_, bufferY_, Width(), Height()));
}

// Always fills the area, whatever FillBack says, and draws no loose letters; the next RepaintBoard
// replaces it.
void CKompTable::ShowAnswer() {
    plat::Canvas& buffer = buffer_.GetCanvas();
    const plat::Rect area = plat::Rect::FromSize(bufferX_, bufferY_, Width(), Height());
    {
        const plat::CanvasStateSaver keep(buffer);
        buffer.BrushColour = BackColour;
        buffer.FillRect(area);
    }
    if (box_) box_->DrawAnswer(buffer, bufferX_, bufferY_);
    GetCanvas().CopyRect(ClientRect(), buffer, area);
}

// The held letter must already be out of its list here, or it would be baked into the backdrop
// that moves restore from.
void CKompTable::PrepareDragBackground() {
    PrepareBitmap(dragBackground_, Width(), Height());
    PaintTo(dragBackground_.GetCanvas(), 0, true, 0);
}

void CKompTable::TakeBackWrong(bool notify) {
    if (!table_ || !box_) return;
    std::unique_ptr<CTableBlock> block = box_->TakeBackFirstWrong();
    // With no wrong letter there is no repaint and no OnTableDrop.
    if (!block) return;
    while (block) {
        // The snapshot is taken again for each letter, because the letters already sent home now
        // lie on the table.
        PrepareDragBackground();
        // The slot was just emptied, so the ring is redrawn from the snapshot with an empty slot's
        // frame.
        box_->RestoreSlotRing(*block, Screen(), dragBackground_.GetCanvas());
        block->Draw(Screen(), block->X, block->Y);
        FlyTo(*block, block->HomeX, block->HomeY);
        table_->AddFront(std::move(block));
        block = box_->TakeBackFirstWrong();
    }
    dragBackground_.Clear();
    RepaintBoard();
    if (notify && OnTableDrop) OnTableDrop(*table_);
}

void CKompTable::GatherBlocks() {
    CancelDrag();
    if (!box_ || !table_) return;
    box_->UnfixAll();
    box_->MoveAllTo(*table_);
    table_->ReturnHome();
}

// With kFlySteps steps the last Next returns the target exactly, so the block ends at (x, y); each
// frame waits kFlyStepMs through Pause when it is set.
void CKompTable::FlyTo(CTableBlock& block, int x, int y) {
    CHamowanie mx, my;
    mx.Start(static_cast<float>(block.X), static_cast<float>(x), kFlySteps);
    my.Start(static_cast<float>(block.Y), static_cast<float>(y), kFlySteps);
    for (int i = 0; i < kFlySteps; ++i) {
        const int px = CHamowanie::ToPixel(mx.Next());
        const int py = CHamowanie::ToPixel(my.Next());
        block.MoveTo(px, py, nullptr, Screen(), dragBackground_.GetCanvas());
        if (Pause) Pause(kFlyStepMs);
    }
}

void CKompTable::ResetCursor() { SetCursor(plat::Cursor::Default); }

// A drag that does not end in a drop (a stop, a new task, a lost capture, a second press) must
// not lose the letter or carry it into another task: it goes home on the table it belongs to.
void CKompTable::CancelDrag() {
    if (!dragged_) return;
    std::unique_ptr<CTableBlock> block = std::move(dragged_);
    dragBackground_.Clear();
    // Home is set first; the table branch keeps it, and only the box branch moves the letter back
    // to where it was lifted.
    block->X = block->HomeX;
    block->Y = block->HomeY;
    if (table_) {
        table_->AddFront(std::move(block));
    } else if (box_) {
        // Only a letter lifted from a slot can be held without a table: it goes back into it.
        block->X = liftX_;
        block->Y = liftY_;
        // The screen serves as the backdrop and no pause is given, so the landing is not slowed,
        // and no state is asked for.
        box_->Drop(block, Screen(), nullptr, Screen(), {});
    }
    // The full repaint wipes any trace the drag left on the control.
    RepaintBoard();
}

void CKompTable::NoteActivity() {
    if (OnActivity) OnActivity();
}

// A press while a letter is still held first sends that letter home, then tries a new lift.
void CKompTable::MouseDown(plat::MouseButton button, int x, int y) {
    if (button != plat::MouseButton::Left) return;
    CancelDrag();
    Lift(x, y);
}

void CKompTable::Lift(int x, int y) {
    bool fromBox = false;
    // The heap is tried before the row, because loose letters are drawn over the slots; a fixed
    // block under the point is refused and comes back null.
    if (table_) dragged_ = table_->RemoveAt(x, y);
    if (!dragged_ && box_) {
        dragged_ = box_->RemoveAt(x, y);
        fromBox = dragged_ != nullptr;
    }
    if (!dragged_) return;
    // Kept for CancelDrag, which puts a letter lifted from a slot back at this spot.
    liftX_ = dragged_->X;
    liftY_ = dragged_->Y;
    NoteActivity();
    PrepareDragBackground();
    if (fromBox) box_->RestoreSlotRing(*dragged_, Screen(), dragBackground_.GetCanvas());
    dragged_->Draw(Screen(), dragged_->X, dragged_->Y);
    // The grab offset keeps the same point of the letter under the finger; a press at (50, 30) on
    // a letter at (40, 20) gives (10, 10).
    grabX_ = x - dragged_->X;
    grabY_ = y - dragged_->Y;
}

void CKompTable::MouseMove(int x, int y) {
    if (!dragged_) {
        Hover(x, y);
        return;
    }
    // The clamp keeps the whole letter inside the control.
    const plat::Rect clamp = ClientRect();
    dragged_->MoveTo(x - grabX_, y - grabY_, &clamp, Screen(), dragBackground_.GetCanvas());
    NoteActivity();
}

void CKompTable::Hover(int x, int y) {
    CTableBlock* block = table_ ? table_->BlockAt(x, y) : nullptr;
    if (!block && box_) block = box_->BlockAt(x, y);
    // Fixed letters cannot be lifted, so they get the default cursor; the cursor is set only when
    // it changes.
    const plat::Cursor wanted = block && !block->Fixed ? HoverCursor : plat::Cursor::Default;
    if (Cursor() != wanted) SetCursor(wanted);
}

// The release point is not used: Drop picks the slot from the letter's centre.
void CKompTable::MouseUp(int /*x*/, int /*y*/) {
    if (!dragged_) return;
    NoteActivity();
    std::unique_ptr<CTableBlock> block = std::move(dragged_);
    uint8_t state = CTableBox::kNeutral;
    // On success Drop takes the letter and leaves block null; with no slot under the centre, or an
    // occupied one, it returns false and the letter stays in block.
    const bool intoBox = box_ && box_->Drop(block, Screen(), &state, dragBackground_.GetCanvas(), Pause);
    const bool ontoTable = !intoBox && table_;
    if (ontoTable) table_->AddFront(std::move(block));
    // block is still set only when no row took it and no table is set.
    if (block) {
        // Neither took it (no table is set): keep it held so that CancelDrag puts it back.
        dragged_ = std::move(block);
        CancelDrag();
    }
    dragBackground_.Clear();
    RepaintBoard();
    // The callbacks run after the repaint, so handlers see the board as it now is.
    if (intoBox) {
        if (OnBoxDrop) OnBoxDrop(*box_, state == CTableBox::kCorrect);
    } else if (ontoTable) {
        if (OnTableDrop) OnTableDrop(*table_);
    }
}

void CKompTable::WndProc(plat::Message& m) {
    // A handler raised during this message may destroy the control; the base WndProc runs only
    // while Life has not expired.
    auto life = Life();
    switch (m.Type) {
        case plat::MessageType::LButtonDown:
        // A double click counts as a press, so a quick second click still lifts a letter.
        case plat::MessageType::LButtonDblClk:
            MouseDown(plat::MouseButton::Left, m.X, m.Y);
            break;
        case plat::MessageType::MouseMove:
            MouseMove(m.X, m.Y);
            break;
        case plat::MessageType::LButtonUp:
        // Any button's release ends a drag, not only the left one's.
        case plat::MessageType::RButtonUp:
        case plat::MessageType::MButtonUp:
            MouseUp(m.X, m.Y);
            break;
        // When the control loses the mouse mid-drag, the letter goes home rather than staying
        // held.
        case plat::MessageType::CancelMode:
            CancelDrag();
            break;
        default:
            break;
    }
    if (!life.expired()) plat::PaintBox::WndProc(m);
}
