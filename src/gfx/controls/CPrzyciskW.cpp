/*
 * Implements the W button, which draws into the game's shared work buffer. A state change composes
 * the state picture there at the control's form position and then copies that rectangle to the
 * screen. It keeps no surface of its own, so it composes over whatever the work buffer holds.
 * Paint messages do not redraw it.
 */
#include "gfx/controls/CPrzyciskW.h"

#include <exception>

#include "gfx/CBlad.h"

using plat::MessageType;

CPrzyciskW::CPrzyciskW(plat::Form& owner, const std::string& baseName, plat::Canvas& screen,
                       plat::Canvas& work, plat::Canvas* background, int x, int y,
                       plat::Action* action) try
    : plat::Image(owner),
      pictures_(baseName),
      screen_(screen),
      work_(work),
      background_(background) {
    // Unlike the P button this one is ready from the start: it has no surface of its own that
    // could be used half-built.
    ready_ = true;
    const plat::Size size = pictures_.Size();
    SetBounds(x, y, size.Width, size.Height);
    if (action) OnClick = [action] { action->Execute(); };
    BoundsChanged();
} catch (const std::exception&) {
    throw CBlad(CBlad::kMissingResources);
}

CPrzyciskW::~CPrzyciskW() = default;

// Only the form rectangle is cached. It serves as both source and destination in every copy,
// because the work buffer and the background are form-sized.
void CPrzyciskW::BoundsChanged() { boundsRect_ = BoundsRect(); }

void CPrzyciskW::DrawNormal() {
    if (!Visible()) return;
    state_ = ButtonState::Normal;
    // The screen is not touched here; the change shows only when the work buffer is next copied
    // out.
    pictures_.Compose(work_, boundsRect_.Left, boundsRect_.Top, state_);
}

void CPrzyciskW::Hide() {
    if (Visible()) SetVisible(false);
    // Without a clean background the control is only made invisible, and its last picture stays in
    // both canvases.
    if (!background_) return;
    // Both canvases are restored, or the next copy of the work buffer to the screen would bring
    // the hidden button back.
    work_.CopyRect(boundsRect_, *background_, boundsRect_);
    screen_.CopyRect(boundsRect_, *background_, boundsRect_);
}

void CPrzyciskW::ShowState(ButtonState state) {
    state_ = state;
    pictures_.Compose(work_, boundsRect_.Left, boundsRect_.Top, state_);
    screen_.CopyRect(boundsRect_, work_, boundsRect_);
}

void CPrzyciskW::WndProc(plat::Message& m) {
    // ready_ is set before SetBounds, so messages sent during construction are already handled.
    if (!ready_) return;
    switch (m.Type) {
        case MessageType::MouseEnter:
            if (!OwnerForm().Active()) return;
            if (Visible()) ShowState(ButtonState::Highlighted);
            break;
        case MessageType::VisibleChanged:
            // Visibility changes are swallowed, because Hide restores the background itself.
            return;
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
            // Paint draws nothing here: the game's paint routine calls DrawNormal.
            break;
    }
    plat::Image::WndProc(m);
}
