// Word pictures: each word's large JPEG and small BMP picture, cut to the caller's proportions
// and scaled to exactly the size of the frame it will be drawn into. A missing or broken file
// gives a white picture of that size.
#pragma once

#include <memory>
#include <string>

class CJpegImage;
namespace plat {
class Bitmap;
}

// "Data/exio400j/<name>.xji" and "Data/exio200b/<name>.xbi", relative to the program folder.
std::string WordPicturePath(const std::string& name);
std::string SmallWordPicturePath(const std::string& name);

// The large picture at width x height; never null. A width or height of 0 or less gives a blank.
std::unique_ptr<plat::Bitmap> LoadWordPicture(const std::string& name, int width, int height);

// The small picture at width x height with a black outline frameWidth pixels wide when
// frameWidth > 0 (a blank for a missing file has no outline); never null.
std::unique_ptr<plat::Bitmap> LoadSmallWordPicture(const std::string& name, int width, int height,
                                                   int frameWidth);

// LoadSmallWordPicture held as a compressed JPEG image; null only if it cannot be encoded.
std::unique_ptr<CJpegImage> LoadSmallWordPictureAsJpeg(const std::string& name, int width,
                                                       int height, int frameWidth);
