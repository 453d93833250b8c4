/*
 * Implements the thumb like a P button but with only the normal picture. Each redraw copies the
 * clean background under the control onto a private surface, composes the picture over it and
 * copies the result to the screen. Mouse presses only set and clear dragging_, which makes mouse
 * moves redraw the thumb in place. Its position changes only through SetPosition. Failures in the
 * constructor are not caught here.
 */
#include "gfx/controls/CScrollBut.h"

using plat::MessageType;

CScrollBut::CScrollBut(plat::Form& owner, const std::string& baseName, plat::Canvas& screen,
                       plat::Canvas& background, int x, int y, plat::Action* action)
    : plat::Image(owner), pictures_(baseName), screen_(screen), background_(background) {
    SetVisible(true);
    SetBounds(x, y, pictures_.Size().Width, pictures_.Size().Height);
    if (action) OnClick = [action] { action->Execute(); };
    // The surface must be made after SetBounds, so that it matches the control's size.
    surface_ = std::make_unique<plat::Bitmap>(Width(), Height());
    BoundsChanged();
    ready_ = true;
}

CScrollBut::~CScrollBut() = default;

void CScrollBut::SetPosition(int x, int y) {
    // For example, SetPosition(-1, -1) leaves the thumb where it is but still refreshes the cached
    // rectangles.
    SetBounds(x < 0 ? Left() : x, y < 0 ? Top() : y, Width(), Height());
    BoundsChanged();
}

void CScrollBut::BoundsChanged() {
    boundsRect_ = BoundsRect();
    localRect_ = ClientRect();
}

void CScrollBut::Redraw() {
    plat::Canvas& surface = surface_->GetCanvas();
    surface.CopyRect(localRect_, background_, boundsRect_);
    // The pressed and highlighted pictures are never composed; the thumb always shows its normal
    // picture.
    pictures_.Compose(surface, 0, 0, ButtonState::Normal);
    screen_.CopyRect(boundsRect_, surface, localRect_);
}

void CScrollBut::EraseFromScreen() { screen_.CopyRect(boundsRect_, background_, boundsRect_); }

void CScrollBut::WndProc(plat::Message& m) {
    // Messages are dropped until the constructor has set ready_; nothing in this file clears it
    // afterwards.
    if (!ready_) return;
    switch (m.Type) {
        case MessageType::MouseEnter:
            if (!OwnerForm().Active()) return;
            if (Visible()) Redraw();
            break;
        case MessageType::VisibleChanged:
            if (Visible())
                Redraw();
            else
                EraseFromScreen();
            // Visibility changes are not passed to the image control.
            return;
        case MessageType::LButtonDown:
            if (Visible()) {
                dragging_ = true;
                Redraw();
            }
            break;
        case MessageType::LButtonUp:
            if (Visible()) {
                dragging_ = false;
                Redraw();
            }
            break;
        case MessageType::MouseMove:
            // The thumb never follows the mouse; its scroll bar moves it.
            if (Visible() && dragging_) Redraw();
            break;
        case MessageType::Paint:
        case MessageType::MouseLeave:
            if (Visible()) Redraw();
            break;
        default:
            break;
    }
    // Every message except a visibility change goes on to the image control after the redraw.
    plat::Image::WndProc(m);
}
