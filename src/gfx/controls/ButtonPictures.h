// The pictures of a bitmap button (normal, highlighted, pressed and the shape mask) and the rule
// that lays a state picture into the button's shape on any surface.
#pragma once

#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

enum class ButtonState { Normal, Highlighted, Pressed };

// OR the mask (white inside the shape), AND the picture into it, then back to plain copy. The
// surroundings stay as they were, so composing again over an earlier composition changes nothing.
void ComposeThroughMask(plat::Canvas& canvas, int x, int y, const plat::Bitmap& mask,
                        const plat::Bitmap& picture);

class ButtonPictures {
public:
    // Asks the picture pack for base + "_M" (the shape gives the button its size) at once, and for
    // "_A", "_D" and "_" when the button is first drawn: many buttons sit on forms that a run may
    // never show. A picture the pack cannot supply stays empty, which draws nothing.
    explicit ButtonPictures(const std::string& baseName);
    ButtonPictures(const ButtonPictures&) = delete;
    ButtonPictures& operator=(const ButtonPictures&) = delete;

    const plat::Bitmap& Picture(ButtonState state) const;
    const plat::Bitmap& Mask() const { return mask_; }

    void Compose(plat::Canvas& canvas, int x, int y, ButtonState state) const {
        ComposeThroughMask(canvas, x, y, mask_, Picture(state));
    }

private:
    void LoadStates() const;

    std::string baseName_;
    plat::Bitmap mask_;
    // Read at the first draw; until then the button has only its shape.
    mutable bool statesLoaded_ = false;
    mutable plat::Bitmap highlighted_;
    mutable plat::Bitmap normal_;
    mutable plat::Bitmap pressed_;
};
