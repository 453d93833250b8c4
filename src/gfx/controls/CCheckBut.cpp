/*
 * An on/off picture button. The constructor creates the lazy pictures and sizes an image control
 * from the "_D" directory entry. Draw paints the on or off picture onto the borrowed canvas at
 * left_ and top_.
 */
#include "gfx/controls/CCheckBut.h"

#include <exception>

#include "gfx/CBlad.h"
#include "gfx/ResourcePack.h"

CCheckBut::CCheckBut(plat::Form& owner, const std::string& baseName, plat::Canvas& canvas, int x,
                     int y, plat::Action* action) try
    : canvas_(canvas) {
    SetPictures(baseName);
    const plat::Size size = PackPictureSize(baseName + "_D");
    image_ = std::make_unique<plat::Image>(owner);
    image_->SetAutoSize(false);
    image_->SetBounds(x, y, size.Width, size.Height);
    image_->SetVisible(true);
    image_->SetTransparent(true);
    if (action) image_->OnClick = [action] { action->Execute(); };
    left_ = x;
    top_ = y;
} catch (const std::exception&) {
    throw CBlad(CBlad::kMissingResources);
}

CCheckBut::~CCheckBut() = default;

void CCheckBut::Draw() {
    // on_ and off_ are set by SetPictures in the constructor, so both exist here.
    canvas_.Draw(left_, top_, (checked_ ? *on_ : *off_).Get());
}

void CCheckBut::SetChecked(bool value) {
    checked_ = value;
    Draw();
}

void CCheckBut::SetPictures(const std::string& baseName) {
    on_ = std::make_unique<LazyPackPicture>(baseName + "_A");
    off_ = std::make_unique<LazyPackPicture>(baseName + "_D");
}

void CCheckBut::Show() { image_->SetVisible(true); }

void CCheckBut::HideControl() { image_->SetVisible(false); }

void CCheckBut::SetPosition(int x, int y) {
    // SetPosition(0, 40) keeps the old left and moves only vertically.
    image_->SetBounds(x <= 0 ? image_->Left() : x, y <= 0 ? image_->Top() : y, image_->Width(),
                      image_->Height());
    // Read back from the image, so Draw paints where the click area is.
    left_ = image_->Left();
    top_ = image_->Top();
}
