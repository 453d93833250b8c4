// The position indicator of the recordings list: a thumb ("scroll" pictures) that moves by a fixed
// number of pixels for each step of the list.
#pragma once

#include <memory>

#include "gfx/controls/CScrollBut.h"
#include "platform/Canvas.h"
#include "platform/Form.h"

class CScrollBar {
public:
    // The list has 22 steps: 30 entries with 8 visible give 23 positions.
    static constexpr int kListSteps = 22;

    // Creates the thumb at (x, y); clicking it does nothing. Canvases are borrowed, as for a P
    // button. A failure is passed on unchanged.
    CScrollBar(plat::Form& owner, int x, int y, plat::Canvas& screen, plat::Canvas& background);
    ~CScrollBar();
    CScrollBar(const CScrollBar&) = delete;
    CScrollBar& operator=(const CScrollBar&) = delete;

    void Show();
    void HideThumb();

    // Thumb at (x, top); Step = (bottom - top) / 22, truncated.
    void SetTrack(int x, int top, int bottom);
    // Y += Step (or -= Step), the thumb moved there and shown.
    void StepDown();
    void StepUp();

    int X() const { return x_; }
    int Y() const { return y_; }
    int Step() const { return step_; }
    CScrollBut& Thumb() { return *thumb_; }

private:
    void MoveThumb();

    int x_ = 0;
    int y_ = 0;
    int step_ = 8;
    std::unique_ptr<CScrollBut> thumb_;
    plat::Canvas& screen_;
};
