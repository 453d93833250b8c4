/*
 * Screen owns a Picture sized in set pixels and a scale from design units to those pixels, and
 * every drawing call multiplies its design coordinates by that scale before passing them to cairo,
 * the icon set or the text painter. SVG scenery is rendered from a document whose size is the full
 * picture divided by the scale, so design coordinates land where the scaled icons and text do. The
 * cropping constructor shifts the cairo origin, so code draws as on the whole screen and only the
 * chosen part stays. The scenery functions return SVG fragments that callers concatenate and hand
 * to Svg in one call.
 */
#include "Screen.h"

#include "Fmt.h"
#include "SvgRenderer.h"

namespace assets {

Screen::Screen(Studio& studio, int width, int height, double scale)
    : studio_(studio), picture_(width, height), scale_(scale), fullWidth_(width), fullHeight_(height) {}

Screen::Screen(Studio& studio, const GraphicsSet& set) : Screen(studio, set.Width, set.Height, set.Scale) {}

// Moving the origin by (-left, -top) makes a point drawn at (left, top) of the full screen land at
// the picture's top-left corner; anything outside the part is clipped by the picture's size.
Screen::Screen(Studio& studio, const GraphicsSet& set, int left, int top, int width, int height)
    : studio_(studio), picture_(width, height), scale_(set.Scale), fullWidth_(set.Width), fullHeight_(set.Height) {
    cairo_translate(Cr(), -left, -top);
}

// The document is sized in design units, for example 1024 by 768 pixels at scale 1.28 gives 800 by
// 600. It is rendered over the full-screen size, not the picture's own, so a cropped Screen still
// lines up with its translation.
void Screen::Svg(const std::string& elements) {
    const double w = fullWidth_ / scale_, h = fullHeight_ / scale_;
    RenderSvg(Cr(), SvgDocument(w, h, elements), 0, 0, fullWidth_, fullHeight_);
}

void Screen::Icon(const std::string& name, double x, double y, double w, double h) {
    studio_.Icons.Draw(Cr(), name, x * scale_, y * scale_, w * scale_, h * scale_);
}

// Size and outline width are scaled on a copy, leaving the caller's style unchanged for reuse.
void Screen::TextCentred(const TextStyle& style, double cx, double cy, const std::string& utf8) {
    TextStyle scaled = style;
    scaled.Size *= scale_;
    scaled.OutlineWidth *= scale_;
    studio_.Text.DrawCentred(Cr(), scaled, cx * scale_, cy * scale_, utf8);
}

void Screen::Text(const TextStyle& style, double x, double y, const std::string& utf8) {
    TextStyle scaled = style;
    scaled.Size *= scale_;
    scaled.OutlineWidth *= scale_;
    studio_.Text.Draw(Cr(), scaled, x * scale_, y * scale_, utf8);
}

// The style is passed unscaled, so the extents come back in design units and not in set pixels.
cairo_text_extents_t Screen::Measure(const TextStyle& style, const std::string& utf8) {
    return studio_.Text.Measure(style, utf8);
}

namespace scenery {

// The extra text is inserted as raw attributes, so it must already be valid SVG attribute syntax.
std::string Rect(double x, double y, double w, double h, const std::string& fill, double rx,
                 const std::string& extra) {
    return Fmt("<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\" %s/>", x, y, w, h, rx,
               fill.c_str(), extra.c_str());
}

// Vertical runs from top (y 0) to bottom (y 1); otherwise it runs left to right. The id must be
// unique within a document.
std::string LinearGradient(const std::string& id, const std::string& top, const std::string& bottom,
                           bool vertical) {
    return Fmt("<defs><linearGradient id=\"%s\" x1=\"0\" y1=\"0\" x2=\"%d\" y2=\"%d\">"
               "<stop offset=\"0\" stop-color=\"%s\"/><stop offset=\"1\" stop-color=\"%s\"/>"
               "</linearGradient></defs>",
               id.c_str(), vertical ? 0 : 1, vertical ? 1 : 0, top.c_str(), bottom.c_str());
}

std::string Cloud(double x, double y, double s) {
    return Fmt("<g transform=\"translate(%g %g) scale(%g)\" fill=\"#ffffff\" opacity=\"0.95\">"
               "<ellipse cx=\"0\" cy=\"0\" rx=\"34\" ry=\"16\"/><circle cx=\"-14\" cy=\"-10\" r=\"15\"/>"
               "<circle cx=\"8\" cy=\"-16\" r=\"19\"/><circle cx=\"26\" cy=\"-4\" r=\"12\"/></g>",
               x, y, s);
}

// Twelve rays 30 degrees apart, each rotated about the centre. With r 24, a ray spans from 37.2 to
// 28.08 above the centre, so the rays stand clear of the disc painted after them.
std::string Sun(double x, double y, double r) {
    std::string rays;
    for (int i = 0; i < 12; ++i) {
        rays += Fmt("<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" transform=\"rotate(%d %g %g)\"/>",
                    x - r * 0.09, y - r * 1.55, r * 0.18, r * 0.38, r * 0.09, i * 30, x, y);
    }
    return Fmt("<g fill=\"#ffc93c\">%s</g><circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"#ffd54a\" "
               "stroke=\"#f5a623\" stroke-width=\"%g\"/>",
               rays.c_str(), x, y, r, r * 0.08);
}

// The lighter back hill starts at the horizon and the darker front one 40 below it. Both close at
// y 2000, so they fill everything below any design height.
std::string Hills(double width, double horizon) {
    return Fmt("<path d=\"M0 %g C%g %g %g %g %g %g L%g 2000 L0 2000 Z\" fill=\"#9ed36a\"/>"
               "<path d=\"M0 %g C%g %g %g %g %g %g L%g 2000 L0 2000 Z\" fill=\"#7cc04b\"/>",
               horizon, width * 0.25, horizon - 50, width * 0.55, horizon + 30, width, horizon - 30, width,
               horizon + 40, width * 0.3, horizon + 10, width * 0.7, horizon + 70, width, horizon + 30, width);
}

// The same seed always yields the same bubbles, so a picture is reproducible across runs. Radii
// fall between 2.5 and 8, and a count of zero gives an empty group.
std::string Bubbles(uint32_t seed, double x, double y, double w, double h, int count) {
    Scatter rnd(seed);
    std::string out = "<g fill=\"#ffffff\" fill-opacity=\"0.25\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"1.5\">";
    for (int i = 0; i < count; ++i) {
        const double cx = rnd.Next(x, x + w), cy = rnd.Next(y, y + h), r = rnd.Next(2.5, 8);
        out += Fmt("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\"/>", cx, cy, r);
    }
    return out + "</g>";
}

std::string Seaweed(double x, double bottom, double height, const std::string& colour) {
    return Fmt("<path d=\"M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z\" fill=\"%s\"/>", x - 6, bottom,
               x - 22, bottom - height * 0.35, x + 18, bottom - height * 0.65, x, bottom - height, x + 26,
               bottom - height * 0.6, x - 8, bottom - height * 0.35, x + 8, bottom, colour.c_str());
}

// Four black layers, largest first, each at 0.06 opacity, stack toward the middle to about 22
// percent darkness. With spread 8, the outer layer starts at (x-4, y) and is 16 wider, and the
// inner one starts at (x+2, y+6) and is 4 wider, so the shadow falls right and down.
std::string SoftShadowRect(double x, double y, double w, double h, double rx, double spread) {
    std::string out;
    for (int i = 4; i >= 1; --i) {
        const double grow = spread * i / 4;
        out += Fmt("<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"#000000\" "
                   "fill-opacity=\"0.06\"/>",
                   x - grow + spread / 2, y - grow + spread, w + 2 * grow, h + 2 * grow, rx + grow);
    }
    return out;
}

}  // namespace scenery

}  // namespace assets
