#include "gfx/controls/CScrollBut.h"

#include "gfx/ResourcePack.h"
#include "gfx/controls/ButtonPictures.h"

using plat::MessageType;

CScrollBut::CScrollBut(plat::Form& owner, const std::string& baseName, plat::Canvas& screen,
                       plat::Canvas& background, int x, int y, plat::Action* action)
    : plat::Image(owner), screen_(screen), background_(background) {
    SetVisible(true);
    OtworzBMP(baseName + "_D", normal_);
    OtworzBMP(baseName + "_M", mask_);
    SetBounds(x, y, mask_.Width(), mask_.Height());
    if (action) OnClick = [action] { action->Execute(); };
    surface_ = std::make_unique<plat::Bitmap>(Width(), Height());
    BoundsChanged();
    ready_ = true;
}

CScrollBut::~CScrollBut() = default;

void CScrollBut::SetPosition(int x, int y) {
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
    ComposeThroughMask(surface, 0, 0, mask_, normal_);
    screen_.CopyRect(boundsRect_, surface, localRect_);
}

void CScrollBut::EraseFromScreen() { screen_.CopyRect(boundsRect_, background_, boundsRect_); }

void CScrollBut::WndProc(plat::Message& m) {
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
    plat::Image::WndProc(m);
}
