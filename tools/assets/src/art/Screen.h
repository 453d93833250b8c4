// A picture drawn in the 800x600 design's coordinates and scaled to its graphics set, with the
// helpers the screens share: SVG scenery, icons and lettering at design positions.
#pragma once

#include <string>

#include "GraphicsSet.h"
#include "Picture.h"
#include "Studio.h"
#include "TextPainter.h"

namespace assets {

class Screen {
public:
    // A picture of width x height set pixels, drawn at the given design scale.
    Screen(Studio& studio, int width, int height, double scale);
    // A full-screen background of the set.
    Screen(Studio& studio, const GraphicsSet& set);
    // The part of a full-screen background at (left, top) in set pixels, width x height big:
    // everything is drawn as on the whole screen and cut to that part.
    Screen(Studio& studio, const GraphicsSet& set, int left, int top, int width, int height);

    Picture& Pic() { return picture_; }
    cairo_t* Cr() { return picture_.Cr(); }
    double Scale() const { return scale_; }

    // SVG elements in design coordinates over the whole picture.
    void Svg(const std::string& elements);
    void Icon(const std::string& name, double x, double y, double w, double h);
    // Text with its ink box centred on (cx, cy), in design units.
    void TextCentred(const TextStyle& style, double cx, double cy, const std::string& utf8);
    // Text with its baseline's left end at (x, y).
    void Text(const TextStyle& style, double x, double y, const std::string& utf8);
    // Size of the text's ink box in design units.
    cairo_text_extents_t Measure(const TextStyle& style, const std::string& utf8);

private:
    Studio& studio_;
    Picture picture_;
    double scale_;
    int fullWidth_;
    int fullHeight_;
};

// Deterministic pseudo-random numbers for scattering decorations.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed) {}
    double Next(double low, double high) {
        state_ = state_ * 1664525u + 1013904223u;
        return low + (high - low) * ((state_ >> 8) / 16777216.0);
    }

private:
    uint32_t state_;
};

namespace scenery {
std::string Rect(double x, double y, double w, double h, const std::string& fill, double rx = 0,
                 const std::string& extra = "");
std::string LinearGradient(const std::string& id, const std::string& top, const std::string& bottom,
                           bool vertical = true);
std::string Cloud(double x, double y, double s);
std::string Sun(double x, double y, double r);
std::string Hills(double width, double horizon);
std::string Bubbles(uint32_t seed, double x, double y, double w, double h, int count);
std::string Seaweed(double x, double bottom, double height, const std::string& colour);
std::string SoftShadowRect(double x, double y, double w, double h, double rx, double spread);
}  // namespace scenery

}  // namespace assets
