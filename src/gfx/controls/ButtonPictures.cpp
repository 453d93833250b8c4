/*
 * Lays a button state's picture into the button's shape and maps each state to its lazily loaded
 * picture.
 */
#include "gfx/controls/ButtonPictures.h"

#include "gfx/ResourcePack.h"
#include "platform/CanvasStateSaver.h"

void ComposeThroughMask(plat::Canvas& canvas, int x, int y, const plat::Bitmap& mask,
                        const plat::Bitmap& picture) {
    // The canvas's former settings come back when keep leaves scope, even if a Draw throws.
    const plat::CanvasStateSaver keep(canvas);
    canvas.Mode = plat::CopyMode::Or;
    canvas.Draw(x, y, mask);
    canvas.Mode = plat::CopyMode::And;
    canvas.Draw(x, y, picture);
}

// The "_M" size is read from the pack at construction, independent of whether the mask itself ever
// decodes.
ButtonPictures::ButtonPictures(const std::string& baseName)
    : size_(PackPictureSize(baseName + "_M")),
      mask_(baseName + "_M"),
      highlighted_(baseName + "_A"),
      normal_(baseName + "_D"),
      pressed_(baseName + "_") {}

const plat::Bitmap& ButtonPictures::Mask() const { return mask_.Get(); }

const plat::Bitmap& ButtonPictures::Picture(ButtonState state) const {
    switch (state) {
        case ButtonState::Highlighted: return highlighted_.Get();
        case ButtonState::Pressed: return pressed_.Get();
        // Normal, and any value outside the enum, falls through to the normal picture.
        case ButtonState::Normal: break;
    }
    return normal_.Get();
}
