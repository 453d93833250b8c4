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
    // Asks the picture pack for base + "_A", "_D", "_M" and "_" in that order. A picture the pack
    // cannot supply stays empty, which draws nothing.
    explicit ButtonPictures(const std::string& baseName);
    ButtonPictures(const ButtonPictures&) = delete;
    ButtonPictures& operator=(const ButtonPictures&) = delete;

    const plat::Bitmap& Picture(ButtonState state) const;
    const plat::Bitmap& Mask() const { return mask_; }

    void Compose(plat::Canvas& canvas, int x, int y, ButtonState state) const {
        ComposeThroughMask(canvas, x, y, mask_, Picture(state));
    }

private:
    plat::Bitmap highlighted_;
    plat::Bitmap normal_;
    plat::Bitmap mask_;
    plat::Bitmap pressed_;
};
