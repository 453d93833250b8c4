// Push button that is an image control: it composes itself on a private surface over a copy of
// the form's clean background and copies the result to the form, never touching the background.
// The main menu, the about, notice, summary and closing forms use it.
#pragma once

#include <memory>
#include <string>

#include "gfx/controls/ButtonPictures.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Message.h"

class CPrzyciskP : public plat::Image {
public:
    // screen: the canvas the button is shown on (the form's); background: a form-sized canvas
    // with the form's clean background. Both are borrowed, as is the action (null: no click
    // handler). The control takes the size of the mask picture (0 x 0 when the pack has none).
    // Failure: CBlad code 1.
    CPrzyciskP(plat::Form& owner, const std::string& baseName, plat::Canvas& screen,
               plat::Canvas& background, int x, int y, plat::Action* action = nullptr);
    ~CPrzyciskP() override;

    // A negative coordinate keeps the old one.
    void SetPosition(int x, int y);

    ButtonState State() const { return state_; }
    bool Ready() const { return ready_; }
    // A button that is not ready drops every message, so it ignores the mouse entirely (the
    // main menu locks its buttons this way while a recording runs).
    void SetReady(bool value) { ready_ = value; }

    void WndProc(plat::Message& message) override;

protected:
    void BoundsChanged() override;

private:
    void ShowState(ButtonState state);
    void EraseFromScreen();

    ButtonPictures pictures_;
    plat::Canvas& screen_;
    plat::Canvas& background_;
    std::unique_ptr<plat::Bitmap> surface_;
    plat::Rect boundsRect_;
    plat::Rect localRect_;
    ButtonState state_ = ButtonState::Normal;
    bool ready_ = false;
};
