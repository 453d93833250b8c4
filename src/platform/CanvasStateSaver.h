// Keeps a canvas's drawing state (brush, pen, copy mode, font) for a scope and puts it back when
// the scope ends, so that a drawing step sets what it needs and its caller never sees the change.
#pragma once

#include "platform/Canvas.h"

namespace plat {

class CanvasStateSaver {
public:
    explicit CanvasStateSaver(Canvas& canvas) : canvas_(canvas), saved_(canvas.State()) {}
    ~CanvasStateSaver() { canvas_.State() = saved_; }
    CanvasStateSaver(const CanvasStateSaver&) = delete;
    CanvasStateSaver& operator=(const CanvasStateSaver&) = delete;

private:
    Canvas& canvas_;
    const DrawingState saved_;
};

}  // namespace plat
