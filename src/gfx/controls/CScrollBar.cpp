/*
 * Moves the thumb down or up a track in equal steps. For example, top 100 and bottom 300 give Step
 * = 200 / 22 = 9, so 22 steps cover 198 pixels.
 */
#include "gfx/controls/CScrollBar.h"

CScrollBar::CScrollBar(plat::Form& owner, int x, int y, plat::Canvas& screen, plat::Canvas& background)
    : x_(x), y_(y), thumb_(std::make_unique<CScrollBut>(owner, "scroll", screen, background, x, y)),
      screen_(screen) {}

CScrollBar::~CScrollBar() = default;

void CScrollBar::Show() { thumb_->SetVisible(true); }

void CScrollBar::HideThumb() { thumb_->SetVisible(false); }

void CScrollBar::SetTrack(int x, int top, int bottom) {
    x_ = x;
    y_ = top;
    step_ = (bottom - top) / kListSteps;
    thumb_->SetPosition(x_, y_);
}

void CScrollBar::StepDown() {
    y_ += step_;
    MoveThumb();
}

void CScrollBar::StepUp() {
    y_ -= step_;
    MoveThumb();
}

void CScrollBar::MoveThumb() {
    thumb_->SetPosition(x_, y_);
    // Showing the thumb again redraws it at its new place.
    thumb_->SetVisible(true);
}
