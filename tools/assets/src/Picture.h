// A drawing surface of the generator: a premultiplied ARGB cairo image with its context.
// Every picture of the pack is drawn into one and then laid over a colour into a 24-bit bitmap.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/Bitmap.h"

namespace assets {

class Picture {
public:
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }

    // The drawing laid over a solid colour: a 24-bit bitmap of the picture's size.
    std::unique_ptr<plat::Bitmap> Flatten(plat::Colour under) const;
    // Coverage of every pixel (0 transparent .. 255 opaque), row by row.
    int AlphaAt(int x, int y) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assets
