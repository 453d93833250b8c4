/*
 * A letter block draws its borrowed picture at a given point, hit-tests against its own rectangle,
 * and moves by repainting only what changed: strips uncovered from a backdrop, then itself.
 */
#include "games/scribe/CTableBlock.h"

#include "gfx/Resample.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CanvasStateSaver.h"

CTableBlock::CTableBlock(std::string text, const plat::Bitmap* picture) : Text(std::move(text)) { SetPicture(picture); }

bool CTableBlock::Matches(const CTableBlock& other) const { return Text == other.Text; }

void CTableBlock::Draw(plat::Canvas& canvas, int x, int y) const {
    // No picture, or an empty one, draws nothing.
    if (!Picture || Picture->Empty()) return;
    const plat::CanvasStateSaver keep(canvas);
    canvas.Mode = plat::CopyMode::Copy;
    canvas.Draw(x, y, *Picture);
}

// Half-open: a block at X 10, width 20, holds x 10 to 29.
bool CTableBlock::HitTest(int x, int y) const { return X <= x && x < X + Width && Y <= y && y < Y + Height; }

void CTableBlock::SetPicture(const plat::Bitmap* picture) {
    Picture = picture;
    Width = picture ? picture->Width() : 0;
    Height = picture ? picture->Height() : 0;
}

void CTableBlock::MoveTo(int x, int y, const plat::Rect* clamp, plat::Canvas& screen, plat::Canvas& background) {
    const plat::Rect old = Bounds();
    X = x;
    Y = y;
    if (clamp) {
        // Clamp 0..100, width 20, x 95: X becomes 80; a block wider than the clamp ends at Left.
        if (clamp->Left > X)
            X = clamp->Left;
        else if (X > clamp->Right - Width)
            X = clamp->Right - Width;
        if (clamp->Top > Y)
            Y = clamp->Top;
        else if (Y > clamp->Bottom - Height)
            Y = clamp->Bottom - Height;
    }
    // When the position is unchanged (after the clamp), nothing is drawn.
    if (X == old.Left && Y == old.Top) return;
    RestoreUncovered(screen, background, old, X, Y);
    Draw(screen, X, Y);
}
