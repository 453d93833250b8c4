// Routes mouse and keyboard events to forms and controls as the window framework does: the
// control under the pointer (or the one holding the capture) gets the mouse, double clicks are
// recognised by time and distance, mouse enter and leave are tracked per control, a dragged form
// follows the pointer, and keys go to the active form or its focused control.
#pragma once

#include <cstdint>

#include "platform/Backend.h"
#include "platform/Message.h"
#include "platform/Keys.h"

namespace plat {

class Application;
class Control;
class Form;

class InputRouter {
public:
    explicit InputRouter(Application& app) : app_(app) {}

    void Dispatch(const InputEvent& event);
    // Sends MouseLeave / MouseEnter when the control under the pointer changed.
    void RefreshHover();

    void SetCapture(Control& control);
    void ReleaseCapture(const Control& control);
    Control* Capture() const { return captureControl_; }
    void BeginDrag(Form& form);
    bool Dragging() const { return dragForm_ != nullptr; }

    void Forget(const Control& control);
    void Forget(const Form& form);

    Point MousePos() const { return mouse_; }
    Cursor CurrentCursor() const;
    void SetScreenCursor(Cursor cursor) { screenCursor_ = cursor; }

    static constexpr int kDoubleClickMs = 500;
    static constexpr int kDoubleClickDistance = 4;

private:
    struct Target {
        Form* form = nullptr;
        Control* control = nullptr;
    };
    Target MouseTarget(const InputEvent& event) const;
    void MouseButton(const InputEvent& event, bool down);
    void MouseMove(const InputEvent& event);
    void Wheel(const InputEvent& event);
    void Key(const InputEvent& event);
    void SendMouse(Form& form, Control* control, Message& message);
    Control* ControlAt(Form& form, int formX, int formY, bool allowDisabled) const;
    bool IsDoubleClick(const InputEvent& event);
    void ClearCapture();

    Application& app_;
    Point mouse_{};
    ShiftState buttons_ = 0;
    Control* hover_ = nullptr;
    Control* captureControl_ = nullptr;
    Form* captureForm_ = nullptr;
    Form* dragForm_ = nullptr;
    Point dragStartMouse_{};
    Point dragStartPos_{};
    Cursor screenCursor_ = Cursor::Default;
    // The last press, to recognise the second press of a double click.
    bool lastPressValid_ = false;
    plat::MouseButton lastButton_ = plat::MouseButton::Left;
    Point lastPressPos_{};
    int64_t lastPressMs_ = 0;
};

}  // namespace plat
