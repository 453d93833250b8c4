// A picture control: shows its own bitmap (optionally stretched, centred, or with the colour of
// its bottom-left pixel left transparent). Without a picture it draws nothing but still receives
// the mouse, which is how the bitmap buttons use it.
#pragma once

#include <memory>

#include "platform/Bitmap.h"
#include "platform/Control.h"

namespace plat {

class Image : public Control {
public:
    explicit Image(Form& owner);
    ~Image() override;

    // The picture; after changing it in place call PictureChanged().
    Bitmap& Picture() { return *picture_; }
    const Bitmap& Picture() const { return *picture_; }
    void SetPicture(const Bitmap& picture);
    void PictureChanged();

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    // Sizes the control to its picture whenever the picture changes.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    bool Center() const { return center_; }
    void SetCenter(bool value);

protected:
    void Paint(Canvas& canvas) override;

private:
    std::unique_ptr<Bitmap> picture_;
    bool transparent_ = false;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool center_ = false;
};

}  // namespace plat
