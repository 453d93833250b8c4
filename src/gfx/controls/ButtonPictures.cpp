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

void ButtonPictures::Load() const {
    if (loaded_) return;
    loaded_ = true;
    // A missing picture is no error: the button just shows nothing of it.
    OtworzBMP(baseName_ + "_M", mask_);
    OtworzBMP(baseName_ + "_A", highlighted_);
    OtworzBMP(baseName_ + "_D", normal_);
    OtworzBMP(baseName_ + "_", pressed_);
}

const plat::Bitmap& ButtonPictures::Mask() const {
    Load();
    return mask_;
}

const plat::Bitmap& ButtonPictures::Picture(ButtonState state) const {
    Load();
    switch (state) {
        case ButtonState::Highlighted: return highlighted_;
        case ButtonState::Pressed: return pressed_;
        case ButtonState::Normal: break;
    }
    return normal_;
}
