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

ButtonPictures::ButtonPictures(const std::string& baseName) : baseName_(baseName) {
    // A missing picture is no error: the button just shows nothing of it.
    OtworzBMP(baseName + "_M", mask_);
}

void ButtonPictures::LoadStates() const {
    if (statesLoaded_) return;
    statesLoaded_ = true;
    OtworzBMP(baseName_ + "_A", highlighted_);
    OtworzBMP(baseName_ + "_D", normal_);
    OtworzBMP(baseName_ + "_", pressed_);
}

const plat::Bitmap& ButtonPictures::Picture(ButtonState state) const {
    LoadStates();
    switch (state) {
        case ButtonState::Highlighted: return highlighted_;
        case ButtonState::Pressed: return pressed_;
        case ButtonState::Normal: break;
    }
    return normal_;
}
