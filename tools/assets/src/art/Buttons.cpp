// Push buttons: one family of rounded buttons with an icon each, in the normal ("_D"),
// highlighted ("_A") and pressed ("_") states, and the mask ("_M"), exactly black and white:
// the program ORs the mask onto the screen and ANDs the state picture over it.
#include <cmath>
#include <functional>
#include <vector>

#include "Art.h"
#include "Colours.h"
#include "Picture.h"
#include "TextPainter.h"

namespace assets {

namespace {

// The three looks each button is drawn in; the mask is made separately.
enum class State { Normal, Highlighted, Pressed };

// A rounded rectangle inset 1 px, with a corner radius of 26% of the shorter side. For 70x60 the
// radius is 15.6 and the box runs from (1,1) to (69,59); the four arcs go round clockwise from the
// top right.
void ButtonShape(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) * 0.26, x = 1, y = 1, rw = w - 2, rh = h - 2;
    cairo_new_path(cr);
    cairo_arc(cr, x + rw - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + rw - r, y + rh - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + rh - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Inside = the shape drawn without anti-aliasing, so that the mask has no grey edge.
std::vector<bool> Inside(int w, int h) {
    // The shape is filled without anti-aliasing and alpha at or above 128 counts as inside. The
    // result is computed once per button and shared by every state and the mask, so they agree
    // pixel for pixel.
    Picture shape(w, h);
    cairo_set_antialias(shape.Cr(), CAIRO_ANTIALIAS_NONE);
    ButtonShape(shape.Cr(), w, h);
    cairo_set_source_rgb(shape.Cr(), 0, 0, 0);
    cairo_fill(shape.Cr());
    std::vector<bool> inside(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) inside[static_cast<size_t>(y) * w + x] = shape.AlphaAt(x, y) >= 128;
    return inside;
}

using IconPainter = std::function<void(cairo_t*, double x, double y, double size)>;

// scale relates the button to a 60 px reference, so line widths and the pressed shift grow with
// size.
std::unique_ptr<plat::Bitmap> DrawState(int w, int h, State state, const IconPainter& icon,
                                        const std::vector<bool>& inside) {
    Picture pic(w, h);
    cairo_t* cr = pic.Cr();
    const double scale = std::min(w, h) / 60.0;
    struct Look {
        uint32_t Top, Bottom, Edge;
    };
    const Look look = state == State::Normal        ? Look{0xD9F0FF, 0x8CC8F5, 0x2F6FA8}
                      : state == State::Highlighted ? Look{0xFFF6B0, 0xFFCF3A, 0xD97A00}
                                                    : Look{0x7DB8E8, 0x4A8FCF, 0x1F4F80};
    // The body fill is not anti-aliased, so its edge matches Inside exactly; anti-aliasing returns
    // only for the edge stroke.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    ButtonShape(cr, w, h);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = Rgb::Hex(look.Top), bottom = Rgb::Hex(look.Bottom);
    cairo_pattern_add_color_stop_rgb(body, 0, top.R, top.G, top.B);
    cairo_pattern_add_color_stop_rgb(body, 1, bottom.R, bottom.G, bottom.B);
    cairo_set_source(cr, body);
    // fill_preserve keeps the path so the same outline can be stroked next.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    SetSource(cr, look.Edge);
    cairo_set_line_width(cr, std::max(2.0, 4 * scale));
    cairo_stroke(cr);
    if (state != State::Pressed) {  // a glossy highlight on the upper half
        cairo_save(cr);
        // The half-circle is built under a vertical squash and the path keeps the squashed shape
        // after restore. On a 70x60 button it becomes a half-ellipse centred at y 13.5, 25.2 px
        // across each way and 11.3 px tall.
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, w / 2.0, h * 0.5, w * 0.36, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    }
    // On 70x60 the icon box is 43.2 px, or 46.8 when highlighted; when pressed it moves down and
    // right by 2 * scale, which is 2 px at 60 px height.
    const double size = std::min(w, h) * (state == State::Highlighted ? 0.78 : 0.72);
    const double shift = state == State::Pressed ? 2 * scale : 0;
    icon(cr, (w - size) / 2 + shift, (h - size) / 2 + shift, size);

    // Every pixel outside the shape is forced to pure white. The edge stroke and any icon spill
    // fall half outside, and with the mask ORed first, only white ANDed over the screen leaves it
    // untouched there.
    auto out = pic.Flatten(plat::kWhite);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = out->ScanLine(y);
        for (int x = 0; x < w; ++x)
            if (!inside[static_cast<size_t>(y) * w + x]) row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = 255;
    }
    return out;
}

// Only two values appear: 255 inside the shape and 0 outside, with no grey.
std::unique_ptr<plat::Bitmap> Mask(int w, int h, const std::vector<bool>& inside) {
    auto mask = std::make_unique<plat::Bitmap>(w, h, plat::PixelFormat::Bgr24);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = mask->ScanLine(y);
        for (int x = 0; x < w; ++x) {
            const uint8_t v = inside[static_cast<size_t>(y) * w + x] ? 255 : 0;
            row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = v;
        }
    }
    return mask;
}

// Writes the four pictures under the base name with the suffixes _D, _A, _ and _M, each for both
// sets.
void MakeButton(Studio& studio, const std::string& base, int w, int h, const IconPainter& icon) {
    const std::vector<bool> inside = Inside(w, h);
    studio.Out.Named(base + "_D", *DrawState(w, h, State::Normal, icon, inside), kBothSets);
    studio.Out.Named(base + "_A", *DrawState(w, h, State::Highlighted, icon, inside), kBothSets);
    studio.Out.Named(base + "_", *DrawState(w, h, State::Pressed, icon, inside), kBothSets);
    studio.Out.Named(base + "_M", *Mask(w, h, inside), kBothSets);
}

// The painter holds a reference to the studio's icon set and a copy of the name, so the icon set
// must outlive the painter. Icons are drawn in a square box.
IconPainter IconOf(const Studio& studio, const std::string& name) {
    const IconSet& icons = studio.Icons;
    return [&icons, name](cairo_t* cr, double x, double y, double size) { icons.Draw(cr, name, x, y, size, size); };
}

// A white ring 7% of the size wide behind a red disc whose radial gradient is lit from a point r/3
// up and left of centre. At a size of 43.2 the disc radius is about 15.6 and the ring's about
// 18.6.
void RecordDot(cairo_t* cr, double x, double y, double size) {
    const double c = size / 2, r = size * 0.36;
    cairo_arc(cr, x + c, y + c, r + size * 0.07, 0, 2 * M_PI);
    SetSource(cr, 0xFFFFFF);
    cairo_fill(cr);
    cairo_arc(cr, x + c, y + c, r, 0, 2 * M_PI);
    cairo_pattern_t* red = cairo_pattern_create_radial(x + c - r / 3, y + c - r / 3, r / 6, x + c, y + c, r);
    cairo_pattern_add_color_stop_rgb(red, 0, 1.0, 0.45, 0.45);
    cairo_pattern_add_color_stop_rgb(red, 1, 0.85, 0.05, 0.1);
    cairo_set_source(cr, red);
    cairo_fill(cr);
    cairo_pattern_destroy(red);
}

// The worksheet button: a printed sheet with a dog-ear and four picture cards, each with its word
// under it and the practised letter in red, as the worksheet page looks.
void WorksheetSheet(cairo_t* cr, double x, double y, double size) {
    // The sheet takes 68% of the width and 94% of the height. Its top-right corner is cut by ear,
    // and the second path fills that cut as the folded-over triangle.
    const double left = x + size * 0.16, top = y + size * 0.03, w = size * 0.68, h = size * 0.94;
    const double ear = size * 0.17, line = std::max(1.0, size * 0.045);
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, left + w - ear, top);
    cairo_line_to(cr, left + w, top + ear);
    cairo_line_to(cr, left + w, top + h);
    cairo_line_to(cr, left, top + h);
    cairo_close_path(cr);
    SetSource(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    SetSource(cr, 0x2F6FA8);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, left + w - ear, top);
    cairo_line_to(cr, left + w - ear, top + ear);
    cairo_line_to(cr, left + w, top + ear);
    SetSource(cr, 0xCFE2EF);
    cairo_fill_preserve(cr);
    SetSource(cr, 0x2F6FA8);
    cairo_stroke(cr);

    // One colour per card picture. The cards form a 2x2 grid, i % 2 picking the column and i / 2
    // the row, so card 3 sits bottom right.
    const uint32_t pictures[] = {0xF0A030, 0x4CAE4C, 0x1F77B4, 0xE0559A};
    const double cardW = w * 0.36, cardH = h * 0.36, gapX = w * 0.09, gapY = h * 0.07;
    for (int i = 0; i < 4; ++i) {
        const double cx = left + gapX + (i % 2) * (cardW + gapX), cy = top + h * 0.14 + (i / 2) * (cardH + gapY);
        cairo_arc(cr, cx + cardW / 2, cy + cardH * 0.36, cardW * 0.3, 0, 2 * M_PI);
        SetSource(cr, pictures[i]);
        cairo_fill(cr);
        // Under each picture a red dash covers the first 30% of the word line for the practised
        // letter, and a grey one runs from 48% to the end.
        const double wordY = cy + cardH * 0.88, wordW = cardW * 0.9;
        cairo_set_line_width(cr, std::max(1.5, size * 0.06));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, cx + cardW * 0.05, wordY);
        cairo_line_to(cr, cx + cardW * 0.05 + wordW * 0.3, wordY);
        SetSource(cr, 0xD40000);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + cardW * 0.05 + wordW * 0.48, wordY);
        cairo_line_to(cr, cx + cardW * 0.05 + wordW, wordY);
        SetSource(cr, 0x333333);
        cairo_stroke(cr);
    }
}

// The therapist's three marks of a spoken word: a thick stroke in the mark's colour over a darker
// edge, so that it reads on every state of the button, the yellow one on the highlight too.
struct MarkColours {
    uint32_t Fill, Edge;
};

void StrokeMark(cairo_t* cr, double size, const MarkColours& colours) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.27);
    SetSource(cr, colours.Edge);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, size * 0.17);
    SetSource(cr, colours.Fill);
    cairo_stroke(cr);
}

void Tick(cairo_t* cr, double x, double y, double size) {
    // Three points make a short down stroke and a long rising one.
    cairo_move_to(cr, x + size * 0.14, y + size * 0.52);
    cairo_line_to(cr, x + size * 0.40, y + size * 0.78);
    cairo_line_to(cr, x + size * 0.88, y + size * 0.22);
    StrokeMark(cr, size, {0x3DBE4A, 0x1D6B25});
}

void Wave(cairo_t* cr, double x, double y, double size) {
    const double mid = y + size * 0.5, swing = size * 0.2;
    // Two Bezier halves, the first bulging up and the second down, form one S-shaped wave across
    // 80% of the box.
    cairo_move_to(cr, x + size * 0.1, mid + swing * 0.35);
    cairo_curve_to(cr, x + size * 0.22, mid - swing * 1.3, x + size * 0.38, mid - swing * 1.3, x + size * 0.5, mid);
    cairo_curve_to(cr, x + size * 0.62, mid + swing * 1.3, x + size * 0.78, mid + swing * 1.3, x + size * 0.9,
                   mid - swing * 0.35);
    StrokeMark(cr, size, {0xFFD21F, 0xA86A00});
}

void Cross(cairo_t* cr, double x, double y, double size) {
    const double inner = size * 0.2, outer = size * 0.8;
    // Both strokes are subpaths of one path, so a single StrokeMark draws the whole cross.
    cairo_move_to(cr, x + inner, y + inner);
    cairo_line_to(cr, x + outer, y + outer);
    cairo_move_to(cr, x + outer, y + inner);
    cairo_line_to(cr, x + inner, y + outer);
    StrokeMark(cr, size, {0xE8362F, 0x8A1010});
}

// Show or hide the word's letters: "Aa" in the buttons' own dark blue.
IconPainter Letters(Studio& studio) {
    TextPainter& text = studio.Text;
    return [&text](cairo_t* cr, double x, double y, double size) {
        TextStyle style{FontFace::Comic, size * 0.8, 0x1F4F80, 0xFFFFFF, std::max(1.5, size * 0.06)};
        style.Size = text.FitSize(style, "Aa", size, size * 0.7);
        text.DrawCentred(cr, style, x + size / 2, y + size / 2, "Aa");
    };
}

}  // namespace

void MakeButtons(Studio& studio) {
    // Each row pairs a button's base name with the icon drawn on it.
    const struct {
        const char* Base;
        const char* Icon;
    } buttons[] = {
        {"oprogramie", "information"}, {"wyjdz", "door"},          {"start", "play-button"},
        {"rodtworz", "speaker-high-volume"}, {"rstop", "stop-button"}, {"stop", "stop-sign"},
        {"pomoc", "light-bulb"},       {"pop", "left-arrow"},       {"powiedz", "speaking-head"},
        {"nast", "right-arrow"},
    };
    // The ordinary buttons share one 70x60 size.
    for (const auto& b : buttons) MakeButton(studio, b.Base, 70, 60, IconOf(studio, b.Icon));
    MakeButton(studio, "rrec", 70, 60, RecordDot);
    MakeButton(studio, "karty", 70, 60, WorksheetSheet);
    // The speaking game's card form: listen to the model word, the letters, and the therapist's marks.
    MakeButton(studio, "posluchaj", 70, 60, IconOf(studio, "ear"));
    MakeButton(studio, "litery", 70, 60, Letters(studio));
    // The three marks use a larger 90x76 button.
    MakeButton(studio, "dobrze", 90, 76, Tick);
    MakeButton(studio, "prawie", 90, 76, Wave);
    MakeButton(studio, "zle", 90, 76, Cross);
    // The arrows are 28x28, so scale is about 0.47 and the edge stroke falls back to its 2 px
    // minimum.
    MakeButton(studio, "up", 28, 28, IconOf(studio, "up-arrow"));
    MakeButton(studio, "down", 28, 28, IconOf(studio, "down-arrow"));

    // The scroll thumb: a small pill, normal picture and mask.
    const int w = 20, h = 16;
    // The thumb's corner radius is 16 * 0.26, about 4.2 px. Only the normal picture and mask are
    // written, with no highlighted or pressed one.
    const std::vector<bool> inside = Inside(w, h);
    // The grip ignores its box and draws three fixed 6 px lines at x 6, 10 and 14, centred on the
    // 20x16 thumb.
    const auto grip = [](cairo_t* cr, double, double, double) {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, 10 + 4 * i, 5);
            cairo_line_to(cr, 10 + 4 * i, 11);
        }
        SetSource(cr, 0x1F4F80);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    };
    studio.Out.Named("scroll_D", *DrawState(w, h, State::Normal, grip, inside), kBothSets);
    studio.Out.Named("scroll_M", *Mask(w, h, inside), kBothSets);
}

}  // namespace assets
