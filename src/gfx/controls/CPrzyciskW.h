// Push button that is an image control composing itself into the game's work buffer and copying
// that part to the form. It does not redraw on paint: the game's paint routine calls DrawNormal.
// The odd-one-out, scribe and diver games use it.
#pragma once

#include <string>

#include "gfx/controls/ButtonPictures.h"
#include "platform/Action.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Message.h"

class CPrzyciskW : public plat::Image {
public:
    // screen: the form's canvas; work: the game's form-sized buffer; background: the clean
    // background (null when the game has none). All borrowed, as is the action (null: no click
    // handler). The control takes the size of the mask picture. Failure: CBlad code 1.
    CPrzyciskW(plat::Form& owner, const std::string& baseName, plat::Canvas& screen,
               plat::Canvas& work, plat::Canvas* background, int x, int y, plat::Action* action);
    ~CPrzyciskW() override;

    // If visible, composes the normal picture into the work canvas (not onto the screen).
    void DrawNormal();
    // Makes the control invisible, then puts the clean background back under it in the work
    // buffer and on the screen. Use this rather than plat::Control::Hide.
    void Hide();

    ButtonState State() const { return state_; }
    bool Ready() const { return ready_; }

    void WndProc(plat::Message& message) override;

protected:
    void BoundsChanged() override;

private:
    void ShowState(ButtonState state);

    ButtonPictures pictures_;
    plat::Canvas& screen_;
    plat::Canvas& work_;
    plat::Canvas* background_;
    plat::Rect boundsRect_;
    ButtonState state_ = ButtonState::Normal;
    bool ready_ = false;
};
