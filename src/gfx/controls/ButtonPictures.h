// The pictures of a bitmap button (normal, highlighted, pressed and the shape mask) and the rule
// that lays a state picture into the button's shape on any surface.
#pragma once

#include <string>

#include "gfx/controls/LazyPackPicture.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

enum class ButtonState { Normal, Highlighted, Pressed };

// OR the mask (white inside the shape), AND the picture into it, then back to plain copy. The
// surroundings stay as they were, so composing again over an earlier composition changes nothing.
void ComposeThroughMask(plat::Canvas& canvas, int x, int y, const plat::Bitmap& mask,
                        const plat::Bitmap& picture);

class ButtonPictures {
public:
    // Takes the size of the shape base + "_M" from the picture pack's directory at once, and
    // decodes each picture, the shape or a state's (base + "_A", "_D" and "_"), when it is first
    // drawn: many buttons sit on forms that a run may never show, and most are never pressed. A
    // picture the pack cannot supply stays empty, which draws nothing.
    explicit ButtonPictures(const std::string& baseName);
    ButtonPictures(const ButtonPictures&) = delete;
    ButtonPictures& operator=(const ButtonPictures&) = delete;

    // The shape's size, which is the button's.
    plat::Size Size() const { return size_; }
    const plat::Bitmap& Picture(ButtonState state) const;
    const plat::Bitmap& Mask() const;

    void Compose(plat::Canvas& canvas, int x, int y, ButtonState state) const {
        ComposeThroughMask(canvas, x, y, Mask(), Picture(state));
    }

private:
    plat::Size size_;
    LazyPackPicture mask_;
    LazyPackPicture highlighted_;
    LazyPackPicture normal_;
    LazyPackPicture pressed_;
};
