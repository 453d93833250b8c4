#include "gfx/controls/ButtonPictures.h"

#include "gfx/ResourcePack.h"

void ComposeThroughMask(plat::Canvas& canvas, int x, int y, const plat::Bitmap& mask,
                        const plat::Bitmap& picture) {
    canvas.Mode = plat::CopyMode::Or;
    canvas.Draw(x, y, mask);
    canvas.Mode = plat::CopyMode::And;
    canvas.Draw(x, y, picture);
    canvas.Mode = plat::CopyMode::Copy;
}

ButtonPictures::ButtonPictures(const std::string& baseName)
    : baseName_(baseName), size_(PackPictureSize(baseName + "_M")) {}

const plat::Bitmap& ButtonPictures::Decoded(const Lazy& lazy) const {
    // A missing picture is no error: the button just shows nothing of it.
    if (!lazy.decoded) OtworzBMP(baseName_ + lazy.suffix, lazy.picture);
    lazy.decoded = true;
    return lazy.picture;
}

const plat::Bitmap& ButtonPictures::Mask() const { return Decoded(mask_); }

const plat::Bitmap& ButtonPictures::Picture(ButtonState state) const {
    switch (state) {
        case ButtonState::Highlighted: return Decoded(highlighted_);
        case ButtonState::Pressed: return Decoded(pressed_);
        case ButtonState::Normal: break;
    }
    return Decoded(normal_);
}
