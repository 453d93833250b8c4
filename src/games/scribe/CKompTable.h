// The board of the scribe game: shows one answer row (a CTableBox) and one heap of loose letters
// (a CTable), lets the child drag letters with the mouse or a finger, hands every drop to the
// row for judging and tells its owner what happened. It paints into the owner form's screen
// buffer at its own place; while a letter is dragged it draws straight onto its canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "games/scribe/CTableBox.h"
#include "platform/Bitmap.h"
#include "platform/Message.h"
#include "platform/PaintBox.h"

class CKompTable : public plat::PaintBox {
public:
    static constexpr int kFlySteps = 10;
    static constexpr int kFlyStepMs = 30;

    // Hidden and 0 x 0 until placed; buffer is the owner form's screen buffer (borrowed); pause
    // waits between the frames of a flight.
    CKompTable(plat::Form& owner, plat::Bitmap& buffer, TablePause pause);
    ~CKompTable() override;

    void Place(int bufferX, int bufferY, int dx, int dy, int height, int width);
    // The loose letters and the answer row to show from now on (borrowed; null: none). A letter
    // held in a drag goes back to its own table first.
    void SetTable(CTable* table);
    void SetBox(CTableBox* box);
    CTable* Table() const { return table_; }
    CTableBox* Box() const { return box_; }

    // Fills with BackColour when fill, then the row, then the loose letters on top.
    void PaintTo(plat::Canvas& canvas, int x, bool fill, int y);
    void PaintToBuffer();
    // Paints the board into the buffer and copies it onto the control.
    void RepaintBoard();
    // The row with the right letters in it, without the loose letters, until the next RepaintBoard.
    void ShowAnswer();
    // Every wrong letter of the row flies home, one after the other in word order; OnTableDrop
    // once at the end when notify.
    void TakeBackWrong(bool notify);
    // Every letter back to the loose table, unfixed, at its home; draws nothing.
    void GatherBlocks();
    // Animated move of a lifted letter over DragBackground.
    void FlyTo(CTableBlock& block, int x, int y);
    void ResetCursor();
    // Ends a drag without a drop: the held letter goes back home on its table and the board is
    // repainted. Nothing happens when no letter is held.
    void CancelDrag();

    // The mouse, as the framework hands it on (control coordinates).
    void MouseDown(plat::MouseButton button, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);

    const CTableBlock* Dragged() const { return dragged_.get(); }
    const plat::Bitmap& DragBackground() const { return dragBackground_; }

    plat::Colour BackColour = plat::kBlack;
    bool FillBack = true;
    plat::Colour SlotColours[4];
    plat::Cursor HoverCursor = plat::Cursor::HandPoint;
    // Raised after a letter was dropped into a slot; correct: it was the right letter.
    std::function<void(CTableBox& box, bool correct)> OnBoxDrop;
    // Raised after letters went back to the loose table.
    std::function<void(CTable& table)> OnTableDrop;
    // Raised when the child lifts, drags or drops a letter.
    std::function<void()> OnActivity;
    // Waits between the frames of a flight.
    TablePause Pause;

    void WndProc(plat::Message& message) override;

private:
    plat::Canvas& Screen() { return GetCanvas(); }
    void PrepareDragBackground();
    void Lift(int x, int y);
    void Hover(int x, int y);
    void NoteActivity();

    int bufferX_ = 0;
    int bufferY_ = 0;
    plat::Bitmap& buffer_;
    plat::Bitmap dragBackground_;
    CTable* table_ = nullptr;
    CTableBox* box_ = nullptr;
    std::unique_ptr<CTableBlock> dragged_;
    int grabX_ = 0;
    int grabY_ = 0;
    int liftX_ = 0;  // where the held letter was lifted
    int liftY_ = 0;
};
