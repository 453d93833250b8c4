/*
 * Decodes the named pack picture once, at the first Get.
 */
#include "gfx/controls/LazyPackPicture.h"

#include "gfx/ResourcePack.h"

const plat::Bitmap& LazyPackPicture::Get() const {
    if (!decoded_) OtworzBMP(name_, picture_);
    decoded_ = true;
    return picture_;
}
