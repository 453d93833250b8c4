/*
 * Keeps a picture as JPEG bytes with its size, encoding on Assign and decoding again on each Draw
 * or DecodeTo.
 */
#include "gfx/Jpeg.h"

bool CJpegImage::Assign(const plat::Bitmap& bitmap) {
    // Clearing first leaves the image empty when encoding fails.
    Clear();
    std::vector<uint8_t> bytes = EncodeJpeg(bitmap, kQuality);
    if (bytes.empty()) return false;
    bytes_ = std::move(bytes);
    width_ = bitmap.Width();
    height_ = bitmap.Height();
    return true;
}

bool CJpegImage::DecodeTo(plat::Bitmap& out) const {
    return !Empty() && DecodeJpeg(bytes_.data(), bytes_.size(), out);
}

void CJpegImage::Draw(plat::Canvas& canvas, int x, int y) const {
    plat::Bitmap picture;
    if (DecodeTo(picture)) canvas.Draw(x, y, picture);
}

void CJpegImage::Clear() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    width_ = height_ = 0;
}
