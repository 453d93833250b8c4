/*
 * Turns backend input events into framework messages for forms and controls, and keeps the state
 * that lasts between events: the pointer position, the held buttons, the hovered control, the
 * capture, the dragged form and the last press. Dispatch picks a handler by the event's kind. The
 * mouse handlers refresh hover, let MouseTarget choose the capture holder or the enabled control
 * under the pointer, and let SendMouse convert screen coordinates into the receiver's own. Only
 * raw pointers are kept, and Forget clears them for a control or form that goes away.
 */
#include "platform/InputRouter.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/WindowManager.h"

namespace plat {

namespace {

ShiftState ButtonFlag(plat::MouseButton b) {
    switch (b) {
        case plat::MouseButton::Left: return ssLeft;
        case plat::MouseButton::Right: return ssRight;
        default: return ssMiddle;
    }
}

MessageType PressType(plat::MouseButton b, bool doubleClick) {
    switch (b) {
        case plat::MouseButton::Left: return doubleClick ? MessageType::LButtonDblClk : MessageType::LButtonDown;
        case plat::MouseButton::Right: return doubleClick ? MessageType::RButtonDblClk : MessageType::RButtonDown;
        default: return MessageType::MButtonDown;
    }
}

MessageType ReleaseType(plat::MouseButton b) {
    switch (b) {
        case plat::MouseButton::Left: return MessageType::LButtonUp;
        case plat::MouseButton::Right: return MessageType::RButtonUp;
        default: return MessageType::MButtonUp;
    }
}

}  // namespace

void InputRouter::Dispatch(const InputEvent& e) {
    switch (e.Type) {
        case InputEvent::Kind::MouseMove: MouseMove(e); break;
        case InputEvent::Kind::MouseDown: MouseButton(e, true); break;
        case InputEvent::Kind::MouseUp: MouseButton(e, false); break;
        case InputEvent::Kind::Wheel: Wheel(e); break;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
        case InputEvent::Kind::Char: Key(e); break;
        default: break;
    }
}

Control* InputRouter::ControlAt(Form& form, int x, int y, bool allowDisabled) const {
    const auto& controls = form.Controls();
    // Controls are searched from the last to the first, so where several contain the point, the
    // later one in the list wins.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* c = *it;
        // Hover passes allowDisabled as true, so disabled controls still get enter, leave and
        // their cursor. MouseTarget passes false, so a click on a disabled control goes to the
        // form instead.
        if (c->Visible() && (allowDisabled || c->Enabled()) && c->BoundsRect().Contains(x, y)) return c;
    }
    return nullptr;
}

void InputRouter::RefreshHover() {
    // During a drag, hover stays as it was, and no enter or leave is sent until the drag has
    // ended.
    if (dragForm_) return;
    Form* form = app_.Windows().FormAt(mouse_.X, mouse_.Y);
    Control* now = form ? ControlAt(*form, mouse_.X - form->Left(), mouse_.Y - form->Top(), true) : nullptr;
    if (now == hover_) return;
    Control* old = hover_;
    hover_ = now;
    if (old) {
        Message m = Message::Of(MessageType::MouseLeave);
        old->Perform(m);
    }
    // MouseLeave runs code that may change hover_, so MouseEnter goes out only if the new control
    // is still the current one.
    if (now && hover_ == now) {
        Message m = Message::Of(MessageType::MouseEnter);
        now->Perform(m);
    }
}

void InputRouter::SendMouse(Form& form, Control* control, Message& m) {
    // Worked: with the pointer at (300, 200), the form at (100, 50) and the control at (20, 30)
    // within it, the form sees (200, 150) and the control sees (180, 120).
    const int fx = mouse_.X - form.Left(), fy = mouse_.Y - form.Top();
    if (control) {
        m.X = fx - control->Left();
        m.Y = fy - control->Top();
        control->Perform(m);
    } else {
        m.X = fx;
        m.Y = fy;
        form.Perform(m);
    }
}

// The window that keeps the mouse, else the control or form under the pointer that takes input.
InputRouter::Target InputRouter::MouseTarget(const InputEvent& e) const {
    if (captureControl_) return {captureControl_->form_, captureControl_};
    if (captureForm_) return {captureForm_, nullptr};
    Form* form = app_.Windows().FormAt(e.X, e.Y);
    // A form that doesn't accept input gets nothing, and the event goes nowhere.
    if (!form || !app_.Windows().AcceptsInput(*form)) return {};
    return {form, ControlAt(*form, e.X - form->Left(), e.Y - form->Top(), false)};
}

namespace {

// A dragged form stays whole on the screen, so that its buttons can always be reached; one larger
// than the screen keeps covering it.
int KeptOnScreen(int place, int extent, int screen) {
    // Worked: on an 800-wide screen, a 300-wide form is clamped to 0..500, and a 1000-wide one to
    // -200..0, so it still covers the screen.
    return extent <= screen ? std::clamp(place, 0, screen - extent) : std::clamp(place, screen - extent, 0);
}

}  // namespace

void InputRouter::MouseMove(const InputEvent& e) {
    mouse_ = Point{e.X, e.Y};
    if (dragForm_) {
        Form& f = *dragForm_;
        const Size screen = app_.ScreenSize();
        // The form moves by the pointer's offset from where the drag began, not by this event's
        // step, so clamping at an edge doesn't change where the form sits under the pointer once
        // the pointer comes back.
        f.SetBounds(KeptOnScreen(dragStartPos_.X + e.X - dragStartMouse_.X, f.Width(), screen.Width),
                    KeptOnScreen(dragStartPos_.Y + e.Y - dragStartMouse_.Y, f.Height(), screen.Height), f.Width(),
                    f.Height());
        return;
    }
    RefreshHover();
    const auto [form, control] = MouseTarget(e);
    if (!form) return;
    Message m = Message::Of(MessageType::MouseMove);
    m.Shift = buttons_ | e.Shift;
    SendMouse(*form, control, m);
}

bool InputRouter::IsDoubleClick(const InputEvent& e) {
    const int64_t now = app_.GetClock().NowMs();
    // Worked: after a left press at (10, 10) at 1000 ms, a left press at (13, 8) at 1400 ms is a
    // double click; the same press at 1600 ms, or at (15, 10), is not.
    const bool isDouble = lastPressValid_ && e.Button == lastButton_ && e.Button != plat::MouseButton::Middle &&
                          now - lastPressMs_ <= kDoubleClickMs && std::abs(e.X - lastPressPos_.X) <= kDoubleClickDistance &&
                          std::abs(e.Y - lastPressPos_.Y) <= kDoubleClickDistance;
    // A third press starts over: it is a plain press again.
    lastPressValid_ = !isDouble;
    lastButton_ = e.Button;
    lastPressPos_ = Point{e.X, e.Y};
    lastPressMs_ = now;
    return isDouble;
}

void InputRouter::MouseButton(const InputEvent& e, bool down) {
    mouse_ = Point{e.X, e.Y};
    const ShiftState flag = ButtonFlag(e.Button);
    if (dragForm_) {
        if (!down) {
            buttons_ &= ~flag;
            // Only a left release ends the drag; other releases just clear their flags, and no
            // window gets any message while dragging.
            if (e.Button == plat::MouseButton::Left) dragForm_ = nullptr;  // the drag takes the release
        }
        return;
    }
    RefreshHover();
    WindowManager& wm = app_.Windows();
    const auto [form, control] = MouseTarget(e);
    if (down) {
        buttons_ |= flag;
        // A press outside every accepting form still counts as held, but it breaks a double-click
        // sequence.
        if (!form) {
            lastPressValid_ = false;
            return;
        }
        // Clicking a window brings it forward, as on the desktop.
        if (!captureControl_ && !captureForm_ && !wm.Stack().empty() && wm.Stack().back() != form) wm.Raise(*form);
        const bool isDouble = IsDoubleClick(e);
        if (!control) captureForm_ = form;  // the form keeps the mouse until the release
        Message m = Message::Of(PressType(e.Button, isDouble));
        m.Button = e.Button;
        m.Shift = buttons_ | e.Shift | (isDouble ? ssDouble : 0);
        SendMouse(*form, control, m);
        return;
    }
    buttons_ &= ~flag;
    if (form) {
        Message m = Message::Of(ReleaseType(e.Button));
        m.Button = e.Button;
        m.Shift = buttons_ | e.Shift;
        SendMouse(*form, control, m);
    }
    // Capture lasts until the last held button comes up, so releasing one of two held buttons
    // keeps it.
    if (buttons_ == 0) ClearCapture();
}

void InputRouter::Wheel(const InputEvent& e) {
    Form* form = app_.Windows().Active();
    // The wheel goes to the active form, not the one under the pointer, and always to the form
    // itself, with the pointer in form coordinates.
    if (!form || !app_.Windows().AcceptsInput(*form)) return;
    Message m = Message::Of(MessageType::MouseWheel);
    m.WheelDelta = e.WheelDelta;
    m.Shift = buttons_ | e.Shift;
    SendMouse(*form, nullptr, m);
}

void InputRouter::Key(const InputEvent& e) {
    Form* form = app_.Windows().Active();
    if (!form) return;
    Message m = Message::Of(e.Type == InputEvent::Kind::KeyDown ? MessageType::KeyDown
                            : e.Type == InputEvent::Kind::KeyUp ? MessageType::KeyUp
                                                                : MessageType::Char);
    m.Key = e.Type == InputEvent::Kind::Char ? static_cast<int>(e.Char) : e.Key;
    m.Repeat = e.Repeat;
    m.Shift = e.Shift;
    Control* focus = form->ActiveControl();
    // A focused control that is hidden or disabled gets no keys, and the form takes them instead.
    if (focus && !(focus->Showing() && focus->Enabled())) focus = nullptr;
    // Keys go to the focused control; the form sees them first only with KeyPreview.
    if (form->KeyPreview || !focus) {
        auto life = focus ? focus->Life() : std::weak_ptr<const bool>();
        form->Perform(m);
        // With KeyPreview the form can stop a key by setting Handled or clearing Key to 0. The
        // focused control is also skipped if the form's handler destroyed it, which the weak
        // pointer shows.
        if (!focus || m.Key == 0 || m.Handled || life.expired()) return;
    }
    focus->Perform(m);
}

void InputRouter::SetCapture(Control& control) {
    captureControl_ = &control;
    captureForm_ = nullptr;
}

void InputRouter::ReleaseCapture(const Control& control) {
    if (captureControl_ == &control) captureControl_ = nullptr;
}

void InputRouter::ClearCapture() {
    captureControl_ = nullptr;
    captureForm_ = nullptr;
}

void InputRouter::BeginDrag(Form& form) {
    // Only a held left button can start a drag; otherwise the call does nothing.
    if (!(buttons_ & ssLeft)) return;
    // The press is ended first, then the window follows the pointer.
    if (captureControl_) {
        Control* c = captureControl_;
        // The capture is cleared before CancelMode goes out, so the control's handler no longer
        // finds itself holding it.
        captureControl_ = nullptr;
        Message m = Message::Of(MessageType::CancelMode);
        c->Perform(m);
    }
    Message m = Message::Of(MessageType::CancelMode);
    form.Perform(m);
    captureForm_ = nullptr;
    dragForm_ = &form;
    dragStartMouse_ = mouse_;
    dragStartPos_ = Point{form.Left(), form.Top()};
}

void InputRouter::Forget(const Control& control) {
    if (hover_ == &control) hover_ = nullptr;
    if (captureControl_ == &control) captureControl_ = nullptr;
}

void InputRouter::Forget(const Form& form) {
    if (captureForm_ == &form) captureForm_ = nullptr;
    if (dragForm_ == &form) dragForm_ = nullptr;
    // A control captured on a form that goes away is forgotten too, found through its form_
    // pointer.
    if (captureControl_ && captureControl_->form_ == &form) captureControl_ = nullptr;
}

Cursor InputRouter::CurrentCursor() const {
    // A screen-wide cursor set through SetScreenCursor overrides the hovered control's cursor,
    // unless that screen cursor is Default.
    if (screenCursor_ != Cursor::Default) return screenCursor_;
    return hover_ ? hover_->Cursor() : Cursor::Default;
}

}  // namespace plat
