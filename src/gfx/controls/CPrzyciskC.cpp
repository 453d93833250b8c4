#include "gfx/controls/CPrzyciskC.h"

#include <exception>

#include "gfx/CBlad.h"

using plat::MessageType;

CPrzyciskC::CPrzyciskC(plat::Form& owner, const std::string& baseName, plat::Canvas& target, int x,
                       int y, plat::Action* action) try
    : owner_(owner), pictures_(baseName), target_(target) {
    image_ = std::make_unique<plat::Image>(owner);
    // The usual buttons are 70 x 60; a larger shape in the pack makes a larger button.
    const plat::Size shape = pictures_.Size();
    const bool sized = shape.Width > 0 && shape.Height > 0;
    image_->SetBounds(x, y, sized ? shape.Width : kWidth, sized ? shape.Height : kHeight);
    image_->SetVisible(true);
    if (action) image_->OnClick = [action] { action->Execute(); };
    previousProc_ = image_->WindowProc;
    image_->WindowProc = [this](plat::Message& m) { Handle(m); };
} catch (const std::exception&) {
    throw CBlad(CBlad::kMissingResources);
}

CPrzyciskC::~CPrzyciskC() {
    image_->WindowProc = previousProc_;
    image_->OnClick = nullptr;
}

void CPrzyciskC::Draw() {
    if (image_->Visible()) pictures_.Compose(target_, image_->Left(), image_->Top(), state_);
}

void CPrzyciskC::ShowState(ButtonState state) {
    state_ = state;
    const plat::Rect r = image_->BoundsRect();
    pictures_.Compose(target_, r.Left, r.Top, state_);
    owner_.GetCanvas().CopyRect(r, target_, r);
}

void CPrzyciskC::Handle(plat::Message& m) {
    switch (m.Type) {
        case MessageType::MouseEnter:
            if (!owner_.Active()) return;
            if (image_->Visible()) ShowState(ButtonState::Highlighted);
            break;
        case MessageType::LButtonDblClk:
            // The second press of a double click goes nowhere, so it can never run the action.
            return;
        case MessageType::Paint:
        case MessageType::MouseLeave:
            if (image_->Visible()) ShowState(ButtonState::Normal);
            break;
        case MessageType::LButtonDown:
            if (image_->Visible()) ShowState(ButtonState::Pressed);
            break;
        case MessageType::LButtonUp:
            if (image_->Visible()) ShowState(ButtonState::Highlighted);
            break;
        default:
            break;
    }
    // A copy: the action that the previous handler runs may destroy this button.
    auto previous = previousProc_;
    if (previous) previous(m);
}
