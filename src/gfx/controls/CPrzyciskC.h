// Push button that wraps an image control it owns: it takes over the control's message handling
// and composes itself into a target canvas (the game's buffer), then copies that part to the form.
// The memory game uses it. Its size is its shape picture's (70 x 60 for all but the scoring
// buttons of "Powiedz").
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gfx/controls/ButtonPictures.h"
#include "platform/Action.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Message.h"

class CPrzyciskC {
public:
    static constexpr int kWidth = 70;
    static constexpr int kHeight = 60;

    // A click runs action->Execute(); the action is borrowed and must outlive the button
    // (null: no click handler). The target canvas is borrowed too. Failure: CBlad code 1.
    CPrzyciskC(plat::Form& owner, const std::string& baseName, plat::Canvas& target, int x, int y,
               plat::Action* action);
    // Puts the control's previous message handler back and clears its click event.
    ~CPrzyciskC();
    CPrzyciskC(const CPrzyciskC&) = delete;
    CPrzyciskC& operator=(const CPrzyciskC&) = delete;

    // Composes the current state picture into the target canvas, if the control is visible.
    void Draw();

    // The image control: position, size, visibility; the owner shows and hides it here.
    plat::Image& GetImage() { return *image_; }
    ButtonState State() const { return state_; }

private:
    void Handle(plat::Message& message);
    void ShowState(ButtonState state);

    plat::Form& owner_;
    ButtonPictures pictures_;
    ButtonState state_ = ButtonState::Normal;
    std::unique_ptr<plat::Image> image_;
    plat::Canvas& target_;
    std::function<void(plat::Message&)> previousProc_;
};
