// Keeps a canvas's drawing state (brush, pen, copy mode, font) for a scope and puts it back when
// the scope ends, so that a drawing step sets what it needs and its caller never sees the change.
#pragma once

#include "platform/Canvas.h"

namespace plat {

class CanvasStateSaver {
public:
    explicit CanvasStateSaver(Canvas& canvas)
        : canvas_(canvas),
          brushColour_(canvas.BrushColour),
          brush_(canvas.Brush),
          brushPattern_(canvas.BrushPattern),
          penColour_(canvas.PenColour),
          penWidth_(canvas.PenWidth),
          mode_(canvas.Mode),
          font_(canvas.TextFont) {}
    ~CanvasStateSaver() {
        canvas_.BrushColour = brushColour_;
        canvas_.Brush = brush_;
        canvas_.BrushPattern = brushPattern_;
        canvas_.PenColour = penColour_;
        canvas_.PenWidth = penWidth_;
        canvas_.Mode = mode_;
        canvas_.TextFont = font_;
    }
    CanvasStateSaver(const CanvasStateSaver&) = delete;
    CanvasStateSaver& operator=(const CanvasStateSaver&) = delete;

private:
    Canvas& canvas_;
    Colour brushColour_;
    BrushStyle brush_;
    const Bitmap* brushPattern_;
    Colour penColour_;
    int penWidth_;
    CopyMode mode_;
    Font font_;
};

}  // namespace plat
