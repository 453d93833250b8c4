/*
 * A control with a default 105-pixel square whose painting is left wholly to OnPaint, run through
 * a copy.
 */
#include "platform/PaintBox.h"

namespace plat {

PaintBox::PaintBox(Form& owner) : Control(owner) { SetBounds(0, 0, 105, 105); }

void PaintBox::Paint(Canvas&) {
    if (!OnPaint) return;
    const auto handler = OnPaint;
    handler();
}

}  // namespace plat
