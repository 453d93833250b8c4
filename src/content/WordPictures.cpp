/*
 * Loads a word's large JPEG or small BMP from the data folder, cuts a centred strip with the
 * requested proportions and resamples it to exactly width x height. Every failure ends in a white
 * bitmap of the requested size: a non-positive size, a missing file, a failed decode, a pixel
 * format other than 24-bit BGR, or a target that cannot be prepared. The JPEG variant encodes that
 * finished bitmap, outline included.
 */
#include "content/WordPictures.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

#include "gfx/BmpReader.h"
#include "gfx/Jpeg.h"
#include "gfx/Resample.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CanvasStateSaver.h"

namespace {

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports permission or path errors as false instead of throwing; a
    // directory of that name also counts as missing.
    return std::filesystem::is_regular_file(path, ec);
}

std::unique_ptr<plat::Bitmap> Blank(int width, int height) {
    // Negative sizes are clamped to 0 so the blank is never asked for a negative dimension.
    return CreateBlankBitmap(std::max(width, 0), std::max(height, 0));
}

// The width that the requested proportions give at the picture's height.
int ProportionalWidth(int pictureHeight, int width, int height) {
    // The 64-bit product cannot overflow before the division: a picture 300 high with a 200x150
    // request gives 300 * 200 / 150 = 400 columns. Both loaders return early when height <= 0, so
    // the division never sees zero.
    const int64_t proportional = static_cast<int64_t>(pictureHeight) * width / height;
    return static_cast<int>(std::min<int64_t>(proportional, std::numeric_limits<int>::max()));
}

// The centred part `width` columns wide: columns (W - width) / 2 onwards. Columns of the part that
// lie outside a narrower picture stay white, so nothing outside the picture is ever read.
std::unique_ptr<plat::Bitmap> CropCentre(const plat::Bitmap& picture, int width) {
    auto part = CreateBlankBitmap(width, picture.Height());
    // An empty part means the blank could not be created; it is returned untouched rather than
    // written into.
    if (part->Empty()) return part;
    // Picture 500 wide, width 400: left = 50, and picture columns 50..449 go to part columns
    // 0..399. Picture 300 wide, width 400: left = -50, firstColumn = 50, lastColumn = 350, so
    // picture columns 0..299 fill part columns 50..349 and both edges stay white.
    const int left = (picture.Width() - width) / 2;
    const int firstColumn = std::max(0, -left);
    const int lastColumn = std::min(width, picture.Width() - left);  // exclusive
    if (firstColumn >= lastColumn) return part;
    // Three bytes per pixel; both callers have checked the Bgr24 format before cropping.
    const size_t bytes = static_cast<size_t>(lastColumn - firstColumn) * 3;
    for (int y = 0; y < picture.Height(); ++y) {
        std::memcpy(part->ScanLine(y) + static_cast<size_t>(firstColumn) * 3,
                    picture.ScanLine(y) + static_cast<size_t>(left + firstColumn) * 3, bytes);
    }
    return part;
}

std::unique_ptr<plat::Bitmap> Scaled(plat::Bitmap& picture, int width, int height) {
    auto result = std::make_unique<plat::Bitmap>();
    // If the target cannot be prepared, a blank is returned instead of resampling into it.
    if (!PrepareBitmap(*result, width, height)) return Blank(width, height);
    ResampleBitmap(result.get(), &picture);
    return result;
}

// A black outline along the edges, leaving the bitmap's canvas as it found it.
void DrawOutline(plat::Bitmap& bitmap, int penWidth) {
    plat::Canvas& canvas = bitmap.GetCanvas();
    // The saver puts pen and brush back when it goes out of scope, so later drawing on this bitmap
    // is not left with a black clear-brush pen.
    const plat::CanvasStateSaver keep(canvas);
    canvas.PenColour = plat::kBlack;
    canvas.PenWidth = penWidth;
    // A clear brush makes Rectangle draw only the outline and leave the picture inside unpainted.
    canvas.Brush = plat::BrushStyle::Clear;
    canvas.Rectangle(plat::Rect{0, 0, bitmap.Width(), bitmap.Height()});
}

}  // namespace

std::string WordPicturePath(const std::string& name) { return "Data/exio400j/" + name + ".xji"; }

std::string SmallWordPicturePath(const std::string& name) { return "Data/exio200b/" + name + ".xbi"; }

std::unique_ptr<plat::Bitmap> LoadWordPicture(const std::string& name, int width, int height) {
    if (width <= 0 || height <= 0) return Blank(width, height);
    const std::string path = WordPicturePath(name);
    if (!FileExists(path)) return Blank(width, height);

    auto picture = std::make_unique<plat::Bitmap>();
    if (!DecodeJpegFile(path, *picture) || picture->Format() != plat::PixelFormat::Bgr24) {
        return Blank(width, height);
    }
    // A picture already at the exact size is returned without cropping or resampling.
    if (picture->Width() == width && picture->Height() == height) return picture;

    // A difference of one column is left to the scaling rather than cropped.
    const int proportional = ProportionalWidth(picture->Height(), width, height);
    // For a 400-column proportional width, a picture 399 to 401 wide goes straight to scaling;
    // anything further off is centre-cropped (or padded white) first.
    if (proportional < picture->Width() - 1 || proportional > picture->Width() + 1) {
        picture = CropCentre(*picture, proportional);
    }
    return Scaled(*picture, width, height);
}

std::unique_ptr<plat::Bitmap> LoadSmallWordPicture(const std::string& name, int width, int height,
                                                   int frameWidth) {
    if (width <= 0 || height <= 0) return Blank(width, height);
    const std::string path = SmallWordPicturePath(name);
    if (!FileExists(path)) return Blank(width, height);

    plat::Bitmap picture;
    // This format check guards the three-bytes-per-pixel copy in CropCentre.
    if (!ReadBmpFile(path, picture) || picture.Format() != plat::PixelFormat::Bgr24) {
        return Blank(width, height);
    }
    // Unlike the large picture, the small one is always cropped, even when the proportions already
    // match; the crop is then a plain full-width copy.
    auto part = CropCentre(picture, ProportionalWidth(picture.Height(), width, height));
    auto result = Scaled(*part, width, height);
    // The outline is drawn after scaling, so frameWidth is in final pixels; the blanks returned
    // early never get one.
    if (frameWidth > 0) DrawOutline(*result, frameWidth);
    return result;
}

std::unique_ptr<CJpegImage> LoadSmallWordPictureAsJpeg(const std::string& name, int width,
                                                       int height, int frameWidth) {
    const auto bitmap = LoadSmallWordPicture(name, width, height, frameWidth);
    auto image = std::make_unique<CJpegImage>();
    // The bitmap is never null here, because LoadSmallWordPicture returns a blank on every
    // failure; only an encoding failure gives null.
    if (!image->Assign(*bitmap)) return nullptr;
    return image;
}
