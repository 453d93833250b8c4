// The message a form or control receives, the stand-in for a window message. Handlers see it
// through a replaceable WindowProc, so a wrapper can drop it, handle it or pass it on.
#pragma once

#include <cstdint>

#include "platform/Geometry.h"
#include "platform/Keys.h"

namespace plat {

class Canvas;

enum class MessageType {
    Paint,            // draw yourself; Canvas is the form canvas moved to the receiver
    EraseBackground,  // forms only, before Paint; a form may swallow it
    MouseEnter,
    MouseLeave,
    MouseMove,
    LButtonDown,
    LButtonUp,
    LButtonDblClk,  // the second press of a double click, instead of LButtonDown
    RButtonDown,
    RButtonUp,
    RButtonDblClk,
    MButtonDown,
    MButtonUp,
    MouseWheel,  // WheelDelta: +120 per notch away from the user
    KeyDown,     // Key: virtual key code; Repeat when the key is held
    KeyUp,
    Char,  // Key: the character (Unicode code point; Esc 27, Enter 13, Backspace 8)
    VisibleChanged,
    EnabledChanged,
    SetFocus,
    KillFocus,
    CancelMode,  // the pointer was taken away (capture lost); end any pressed state
};

struct Message {
    MessageType Type = MessageType::Paint;
    int X = 0;  // mouse messages: position in the receiver's coordinates
    int Y = 0;
    MouseButton Button = MouseButton::Left;
    ShiftState Shift = 0;
    int WheelDelta = 0;
    int Key = 0;
    bool Repeat = false;
    Canvas* PaintCanvas = nullptr;  // Paint and EraseBackground
    Rect PaintRect;                 // Paint: the part to redraw, in the receiver's coordinates
    bool Handled = false;           // set by a handler that consumed the message
    intptr_t Result = 0;

    static Message Of(MessageType type) {
        Message m;
        m.Type = type;
        return m;
    }
    bool IsMouse() const { return Type >= MessageType::MouseMove && Type <= MessageType::MouseWheel; }
};

}  // namespace plat
