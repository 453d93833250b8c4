/*
 * Holds one picture loaded by name, a position and an optional saved copy of the canvas under it.
 * Calling SetPosition, SaveBackground, Draw and later RestoreBackground paints the object and then
 * removes it.
 */
#include "gfx/controls/CObiektGraficzny.h"

#include <exception>

#include "gfx/CBlad.h"
#include "gfx/ResourcePack.h"

CObiektGraficzny::CObiektGraficzny(const std::string& name) try
    : picture_(std::make_unique<plat::Bitmap>()) {
    // Any std::exception from loading becomes CBlad kMissingResources.
    OtworzBMP(name, *picture_);
    width_ = picture_->Width();
    height_ = picture_->Height();
} catch (const std::exception&) {
    throw CBlad(CBlad::kMissingResources);
}

CObiektGraficzny::~CObiektGraficzny() = default;

void CObiektGraficzny::SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
}

void CObiektGraficzny::Draw(plat::Canvas& canvas) const {
    // picture_ is null after a failed SaveBackground.
    if (!picture_) return;
    canvas.Draw(x_, y_, *picture_);
}

void CObiektGraficzny::SaveBackground(plat::Canvas& canvas) {
    try {
        // Copies the canvas area at the current position and picture size, so SetPosition must
        // come first.
        background_ = std::make_unique<plat::Bitmap>(width_, height_);
        background_->GetCanvas().CopyRect(plat::Rect{0, 0, width_, height_}, canvas,
                                          plat::Rect::FromSize(x_, y_, width_, height_));
    } catch (const std::exception&) {
        // On failure both bitmaps are dropped, and Draw and RestoreBackground then do nothing.
        picture_.reset();
        background_.reset();
        throw CBlad(CBlad::kMissingResources);
    }
}

void CObiektGraficzny::RestoreBackground(plat::Canvas& canvas) const {
    // Nothing is restored before a successful SaveBackground.
    if (!background_) return;
    canvas.Draw(x_, y_, *background_);
}
