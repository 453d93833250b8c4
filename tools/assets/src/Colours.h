// Colours of the drawings as cairo sources, written as 0xRRGGBB like the SVG text around them.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace assets {

struct Rgb {
    double R, G, B;
    static constexpr Rgb Hex(uint32_t rgb) {
        return Rgb{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }
};

inline void SetSource(cairo_t* cr, uint32_t rgb, double alpha = 1.0) {
    const Rgb c = Rgb::Hex(rgb);
    cairo_set_source_rgba(cr, c.R, c.G, c.B, alpha);
}

}  // namespace assets
