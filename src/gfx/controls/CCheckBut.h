// An on/off picture button (amount, phoneme and position choices of the main menu, the rows of
// the recordings panel). It never toggles itself: the owner's action reads IsChecked, decides and
// calls SetChecked. An invisible image control gives it its place and receives the clicks.
#pragma once

#include <memory>
#include <string>

#include "gfx/controls/LazyPackPicture.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Image.h"

class CCheckBut {
public:
    // Pictures base + "_A" (on) and base + "_D" (off); the click area has the size of "off", as
    // the picture pack's directory gives it. Each picture is decoded when it is first drawn: most
    // boxes show only one of their states in a run. canvas (borrowed) is where Draw paints,
    // normally the owner form's canvas. The action is borrowed (null: no click handler).
    // Failure: CBlad code 1.
    CCheckBut(plat::Form& owner, const std::string& baseName, plat::Canvas& canvas, int x, int y,
              plat::Action* action);
    ~CCheckBut();
    CCheckBut(const CCheckBut&) = delete;
    CCheckBut& operator=(const CCheckBut&) = delete;

    // Plain copy of the "on" or "off" picture at (Left, Top).
    void Draw();
    // Stores the value and draws at once.
    void SetChecked(bool value);
    bool IsChecked() const { return checked_; }

    // Show or hide the click area. Hiding leaves the drawn picture; the owner repaints there.
    void Show();
    void HideControl();

    // Takes base + "_A" and base + "_D" from now on (a phoneme button shows the letter of the row
    // chosen); the click area keeps its size. Drawn at the next Draw or SetChecked.
    void SetPictures(const std::string& baseName);

    // A coordinate of 0 or less keeps the old one.
    void SetPosition(int x, int y);
    int Left() const { return left_; }
    int Top() const { return top_; }

    plat::Image& GetImage() { return *image_; }

private:
    std::unique_ptr<LazyPackPicture> on_;
    std::unique_ptr<LazyPackPicture> off_;
    std::unique_ptr<plat::Image> image_;
    plat::Canvas& canvas_;
    int left_ = 0;
    int top_ = 0;
    bool checked_ = false;
};
