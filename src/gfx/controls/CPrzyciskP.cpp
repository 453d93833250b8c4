/*
 * Implements the P button as an image control that draws each state on a surface of its own. The
 * background under the control is copied onto the surface, the state picture is composed over it,
 * and the result is copied to the screen. BoundsChanged caches the control's rectangle on the form
 * and its local rectangle, and every copy uses them. Messages change the shown state and then go
 * on to the image control, except while the button is not ready and on visibility changes.
 */
#include "gfx/controls/CPrzyciskP.h"

#include <exception>

#include "gfx/CBlad.h"

using plat::MessageType;

CPrzyciskP::CPrzyciskP(plat::Form& owner, const std::string& baseName, plat::Canvas& screen,
                       plat::Canvas& background, int x, int y, plat::Action* action) try
    : plat::Image(owner), pictures_(baseName), screen_(screen), background_(background) {
    SetVisible(true);
    const plat::Size size = pictures_.Size();
    SetBounds(x, y, size.Width, size.Height);
    if (action) OnClick = [action] { action->Execute(); };
    // The surface must be made after SetBounds, because it takes the control's size, which comes
    // from the mask picture.
    surface_ = std::make_unique<plat::Bitmap>(Width(), Height());
    BoundsChanged();
    // Until now every message has been dropped: nothing may draw a half-built button.
    ready_ = true;
} catch (const std::exception&) {
    throw CBlad(CBlad::kMissingResources);
}

CPrzyciskP::~CPrzyciskP() = default;

void CPrzyciskP::SetPosition(int x, int y) {
    // For example, SetPosition(-1, 40) keeps the left edge and moves the top edge to 40.
    SetBounds(x < 0 ? Left() : x, y < 0 ? Top() : y, Width(), Height());
    BoundsChanged();
}

void CPrzyciskP::BoundsChanged() {
    boundsRect_ = BoundsRect();
    localRect_ = ClientRect();
}

void CPrzyciskP::ShowState(ButtonState state) {
    state_ = state;
    // Composed apart from the screen, so the background canvas is never changed.
    plat::Canvas& surface = surface_->GetCanvas();
    // The surface is refilled with the background first, so the previous state's picture never
    // shows through the new one.
    surface.CopyRect(localRect_, background_, boundsRect_);
    pictures_.Compose(surface, 0, 0, state_);
    screen_.CopyRect(boundsRect_, surface, localRect_);
}

void CPrzyciskP::EraseFromScreen() { screen_.CopyRect(boundsRect_, background_, boundsRect_); }

void CPrzyciskP::WndProc(plat::Message& m) {
    // A dropped message never reaches the image control either, so a button that is not ready runs
    // no click.
    if (!ready_) return;
    switch (m.Type) {
        case MessageType::MouseEnter:
            if (!OwnerForm().Active()) return;
            if (Visible()) ShowState(ButtonState::Highlighted);
            break;
        case MessageType::VisibleChanged:
            if (Visible())
                ShowState(ButtonState::Normal);
            else
                EraseFromScreen();
            // Visibility changes are handled here alone and are never passed on.
            return;
        case MessageType::Paint:
        case MessageType::MouseLeave:
            if (Visible()) ShowState(ButtonState::Normal);
            break;
        case MessageType::LButtonDown:
            if (Visible()) ShowState(ButtonState::Pressed);
            break;
        case MessageType::LButtonUp:
            if (Visible()) ShowState(ButtonState::Highlighted);
            break;
        default:
            break;
    }
    // Every other message goes on to the image control once the state has been drawn.
    plat::Image::WndProc(m);
}
