// The mouse-button messages as forms and controls both raise them: presses and releases of the
// three buttons, the double click, and the click of a left press released inside the window.
#pragma once

#include <utility>

#include "platform/Message.h"

namespace plat {

// Runs an event when it is assigned; a copy runs, since a handler may replace its own event.
template <typename F, typename... Args>
void RaiseEvent(const F& event, Args&&... args) {
    if (!event) return;
    const F copy = event;
    copy(std::forward<Args>(args)...);
}

// Raises the window's events for a mouse-button message. clicked is the window's memory of a plain
// left press; holdMouse(true) runs on a left press and holdMouse(false) on its release, for a
// window that captures the mouse meanwhile.
template <class Window, class HoldMouse>
void DispatchMouseButton(Window& window, const Message& m, bool& clicked, HoldMouse&& holdMouse) {
    auto life = window.Life();
    switch (m.Type) {
        case MessageType::LButtonDown:
            clicked = true;
            holdMouse(true);
            RaiseEvent(window.OnMouseDown, MouseButton::Left, m.Shift, m.X, m.Y);
            break;
        case MessageType::LButtonDblClk:
            // The second press of a double click is no click of its own.
            clicked = false;
            holdMouse(true);
            RaiseEvent(window.OnDblClick);
            if (!life.expired()) RaiseEvent(window.OnMouseDown, MouseButton::Left, m.Shift | ssDouble, m.X, m.Y);
            break;
        case MessageType::LButtonUp: {
            const bool wasClicked = clicked;
            clicked = false;
            holdMouse(false);
            if (wasClicked && window.ClientRect().Contains(m.X, m.Y)) RaiseEvent(window.OnClick);
            if (!life.expired()) RaiseEvent(window.OnMouseUp, MouseButton::Left, m.Shift, m.X, m.Y);
            break;
        }
        case MessageType::RButtonDown:
        case MessageType::RButtonDblClk:
            RaiseEvent(window.OnMouseDown, MouseButton::Right, m.Shift, m.X, m.Y);
            break;
        case MessageType::RButtonUp:
            RaiseEvent(window.OnMouseUp, MouseButton::Right, m.Shift, m.X, m.Y);
            break;
        case MessageType::MButtonDown:
            RaiseEvent(window.OnMouseDown, MouseButton::Middle, m.Shift, m.X, m.Y);
            break;
        case MessageType::MButtonUp:
            RaiseEvent(window.OnMouseUp, MouseButton::Middle, m.Shift, m.X, m.Y);
            break;
        default:
            break;
    }
}

}  // namespace plat
