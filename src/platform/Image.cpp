/*
 * Image keeps its own bitmap and paints it onto the control's canvas in one of four ways:
 * stretched over the client area, placed at the top-left, centred, or drawn with one colour left
 * out. Each setter stores its flag and invalidates. Picture changes go through PictureChanged,
 * which also resizes the control to the picture when AutoSize is on.
 */
#include "platform/Image.h"

#include "platform/CanvasStateSaver.h"

namespace plat {

Image::Image(Form& owner) : Control(owner), picture_(std::make_unique<Bitmap>()) {
    SetBounds(0, 0, 105, 105);
}

Image::~Image() = default;

void Image::SetPicture(const Bitmap& picture) {
    picture_->Assign(picture);
    PictureChanged();
}

void Image::PictureChanged() {
    // An empty picture leaves the bounds alone, so turning AutoSize on without a picture keeps the
    // 105 by 105 default.
    if (autoSize_ && !picture_->Empty()) SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
    Invalidate();
}

void Image::SetTransparent(bool value) {
    transparent_ = value;
    Invalidate();
}

void Image::SetAutoSize(bool value) {
    autoSize_ = value;
    if (autoSize_) PictureChanged();
}

void Image::SetStretch(bool value) {
    stretch_ = value;
    Invalidate();
}

void Image::SetCenter(bool value) {
    center_ = value;
    Invalidate();
}

void Image::Paint(Canvas& canvas) {
    const Bitmap& p = *picture_;
    if (p.Empty()) return;
    const CanvasStateSaver keep(canvas);
    canvas.Mode = CopyMode::Copy;
    if (stretch_) {
        canvas.StretchDraw(ClientRect(), p);
    } else {
        // Centring can give negative offsets: a 200-pixel picture in a 105-pixel control starts at
        // (105 - 200) / 2 = -47, so its middle shows.
        const int x = center_ ? (Width() - p.Width()) / 2 : 0;
        const int y = center_ ? (Height() - p.Height()) / 2 : 0;
        // A transparent picture leaves out the colour of its bottom-left pixel.
        if (transparent_)
            canvas.DrawTransparent(x, y, p, p.Pixel(0, p.Height() - 1));
        else
            canvas.Draw(x, y, p);
    }
}

}  // namespace plat
