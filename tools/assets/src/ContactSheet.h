// One PNG per graphics set showing every picture of the pack at its size with its name, so that
// a person can review the whole pack at a glance.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace assets {

class Picture;
class TextPainter;

class ContactSheet {
public:
    explicit ContactSheet(int width = 2200) : width_(width) {}

    // An opaque picture.
    void Add(const std::string& label, unsigned sets, const plat::Bitmap& bitmap);
    // A picture with transparency, shown over a chequered ground.
    void Add(const std::string& label, unsigned sets, const Picture& picture);
    // Writes the sheet of one set (kSet800 or kSet1024).
    void Write(const std::filesystem::path& png, unsigned set, const std::string& title,
               TextPainter& text) const;

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct Entry {
        std::string Label;
        unsigned Sets;
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> Image;
        bool Transparent;
    };
    int width_;
    std::vector<Entry> entries_;
};

}  // namespace assets
