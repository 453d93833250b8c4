/*
 * Implements a control's life on its form, its bounds, visibility, enabled state, canvas and
 * default message handling. Changes that alter what shows invalidate form areas instead of drawing
 * at once; painting comes when the form calls PaintWith, which sends Paint through Perform to
 * WndProc and on to Paint. Methods that send messages hold a Life() token and stop if the handlers
 * ended the control, and form_ is null once the form has detached it.
 */
#include "platform/Control.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/InputRouter.h"
#include "platform/MouseButtons.h"

namespace plat {


Control::Control(Form& owner) : form_(&owner) { owner.AddControl(*this); }

Control::~Control() {
    // Input state is forgotten first, so the router holds no reference to this control; the area
    // is then invalidated so the form repaints without it.
    if (Application* app = App()) app->Input().Forget(*this);
    if (form_) {
        if (visible_) form_->InvalidateRect(bounds_);
        form_->RemoveControl(*this);
    }
}

Application* Control::App() const { return form_ ? form_->app_ : nullptr; }

void Control::SetBounds(int left, int top, int width, int height) {
    // Negative sizes become 0; unchanged bounds return before BoundsChanged runs.
    const Rect next = Rect::FromSize(left, top, std::max(0, width), std::max(0, height));
    if (next == bounds_) return;
    const Rect old = bounds_;
    bounds_ = next;
    if (form_ && visible_) {
        // Both areas are invalidated: the old one so that what lay under the control shows again.
        form_->InvalidateRect(old);
        form_->InvalidateRect(bounds_);
    }
    BoundsChanged();
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    auto life = Life();
    Message m = Message::Of(MessageType::VisibleChanged);
    Perform(m);
    // A handler of the message may end the control; once life has expired no member is touched.
    if (life.expired() || !form_) return;
    form_->InvalidateRect(bounds_);
    if (!visible_) {
        // A hidden control keeps neither the keyboard focus nor the mouse capture.
        if (Focused()) form_->SetActiveControl(nullptr);
        if (Application* app = App()) app->Input().ReleaseCapture(*this);
    }
}

bool Control::Showing() const { return visible_ && form_ && form_->Visible(); }

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    auto life = Life();
    Message m = Message::Of(MessageType::EnabledChanged);
    Perform(m);
    if (life.expired()) return;
    // Focused() is false without a form, so form_ is dereferenced only while set.
    if (!enabled_ && Focused()) form_->SetActiveControl(nullptr);
    Invalidate();
}

void Control::SetCursor(plat::Cursor cursor) { cursor_ = cursor; }

void Control::BringToFront() {
    if (!form_) return;
    form_->RaiseControl(*this, true);
    Invalidate();
}

void Control::SendToBack() {
    if (!form_) return;
    form_->RaiseControl(*this, false);
    Invalidate();
}

void Control::Invalidate() {
    if (form_) form_->InvalidateRect(bounds_);
}

void Control::Repaint() {
    Invalidate();
    if (form_) form_->Update();
}

Canvas& Control::GetCanvas() {
    if (!form_) {
        // A control whose form is gone draws nowhere.
        static Bitmap nowhere;
        // One canvas on an empty bitmap serves every control without a form.
        static Canvas none(nowhere);
        return none;
    }
    const Rect visible = bounds_.Intersect(form_->ClientRect());
    if (!canvas_) canvas_ = std::make_unique<Canvas>(*form_->surface_, Point{Left(), Top()}, visible, nullptr);
    // During a paint the canvas keeps the narrower clip PaintWith set, so a Paint handler that
    // calls GetCanvas still draws only the part being painted.
    if (!painting_) canvas_->Retarget(Point{Left(), Top()}, visible, nullptr);
    return *canvas_;
}

bool Control::Focused() const { return form_ && form_->ActiveControl() == this; }

void Control::SetFocus() {
    if (form_ && CanFocus()) form_->SetActiveControl(this);
}

void Control::PaintWith(Canvas& /*formCanvas*/, const Rect& formClip) {
    const Rect clip = bounds_.Intersect(formClip).Intersect(form_->ClientRect());
    if (clip.IsEmpty()) return;
    Canvas& canvas = GetCanvas();
    canvas.Retarget(Point{Left(), Top()}, clip, nullptr);
    painting_ = true;
    Message m = Message::Of(MessageType::Paint);
    m.PaintCanvas = &canvas;
    // PaintRect is in control coordinates: bounds at (10, 20) and a clip starting at (15, 25) give
    // a PaintRect starting at (5, 5).
    m.PaintRect = clip.Offset(-Left(), -Top());
    auto life = Life();
    Perform(m);
    if (life.expired()) return;
    painting_ = false;
    // Points the canvas back at the whole visible control for drawing outside a paint.
    GetCanvas();
}

void Control::Paint(Canvas&) {}
void Control::KeyDown(int&, ShiftState) {}
void Control::KeyPress(char32_t&) {}
void Control::FocusChanged(bool) { Invalidate(); }

void Control::WndProc(Message& m) {
    auto life = Life();
    switch (m.Type) {
        case MessageType::Paint:
            if (m.PaintCanvas) Paint(*m.PaintCanvas);
            break;
        case MessageType::MouseEnter:
            RaiseEvent(OnMouseEnter);
            break;
        case MessageType::MouseLeave:
            RaiseEvent(OnMouseLeave);
            break;
        case MessageType::LButtonDown:
        case MessageType::LButtonDblClk:
        case MessageType::LButtonUp:
        case MessageType::RButtonDown:
        case MessageType::RButtonDblClk:
        case MessageType::RButtonUp:
        case MessageType::MButtonDown:
        case MessageType::MButtonUp:
            // A control keeps the mouse from a left press to its release.
            DispatchMouseButton(*this, m, clicked_, [this](bool hold) {
                Application* app = App();
                if (!app) return;
                if (hold)
                    app->Input().SetCapture(*this);
                else
                    app->Input().ReleaseCapture(*this);
            });
            break;
        case MessageType::MouseMove:
            RaiseEvent(OnMouseMove, m.Shift, m.X, m.Y);
            break;
        case MessageType::KeyDown: {
            int key = m.Key;
            KeyDown(key, m.Shift);
            // KeyDown takes the key by reference, so a handler can change or clear it; the result
            // goes back into the message.
            m.Key = key;
            break;
        }
        case MessageType::Char: {
            char32_t key = static_cast<char32_t>(m.Key);
            KeyPress(key);
            m.Key = static_cast<int>(key);
            break;
        }
        case MessageType::SetFocus:
            FocusChanged(true);
            break;
        case MessageType::KillFocus:
            FocusChanged(false);
            break;
        case MessageType::CancelMode:
            // Forgets the press, so no later release fires a click.
            clicked_ = false;
            break;
        default:
            break;
    }
}

}  // namespace plat
