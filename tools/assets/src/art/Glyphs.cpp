// Letter tiles of the scribe game: 73 opaque tiles of one size per set, the practised letters
// in red. They are plain-copied onto the board, so their corners take the board's colour.
#include <cmath>

#include "Art.h"
#include "Colours.h"
#include "Picture.h"

namespace assets {

namespace {

constexpr uint32_t kBoard = 0xCBB697;  // (203,182,151), the board the tiles lie on

struct Glyph {
    const char* Name;
    const char* Letters;
};

// The glyph table in its order; "_red" tiles show the same letters in red.
const Glyph kGlyphs[] = {
    {"a", "a"},       {"aa", "ą"},      {"b", "b"},       {"c", "c"},       {"cc", "ć"},        {"cz", "cz"},
    {"ch", "ch"},     {"d", "d"},       {"dz", "dz"},     {"dzz", "dż"},    {"dzzz", "dź"},     {"dzi", "dzi"},
    {"e", "e"},       {"ee", "ę"},      {"f", "f"},       {"g", "g"},       {"h", "h"},         {"i", "i"},
    {"j", "j"},       {"k", "k"},       {"l", "l"},       {"ll", "ł"},      {"m", "m"},         {"n", "n"},
    {"nn", "ń"},      {"o", "o"},       {"oo", "ó"},      {"p", "p"},       {"r", "r"},         {"rz", "rz"},
    {"s", "s"},       {"ss", "ś"},      {"sz", "sz"},     {"t", "t"},       {"u", "u"},         {"w", "w"},
    {"x", "x"},       {"y", "y"},       {"z", "z"},       {"zz", "ż"},      {"zzz", "ź"},       {"zi", "zi"},
    {"si", "si"},     {"ci", "ci"},     {"s_red", "s"},   {"z_red", "z"},   {"c_red", "c"},     {"dz_red", "dz"},
    {"sz_red", "sz"}, {"zz_red", "ż"},  {"rz_red", "rz"}, {"cz_red", "cz"}, {"dzz_red", "dż"},  {"ss_red", "ś"},
    {"zzz_red", "ź"}, {"cc_red", "ć"},  {"dzzz_red", "dź"}, {"r_red", "r"}, {"l_red", "l"},     {"i_red", "i"},
    {"j_red", "j"},   {"k_red", "k"},   {"g_red", "g"},   {"p_red", "p"},   {"b_red", "b"},     {"t_red", "t"},
    {"d_red", "d"},   {"si_red", "si"}, {"zi_red", "zi"}, {"ci_red", "ci"}, {"dzi_red", "dzi"}, {"ni", "ni"},
    {"ni_red", "ni"},
};
static_assert(sizeof(kGlyphs) / sizeof(kGlyphs[0]) == 73);

bool IsRed(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, "_red") == 0; }

}  // namespace

void MakeGlyphs(Studio& studio, const GraphicsSet& set) {
    const int w = set.Pick(50, 64), h = set.Pick(60, 77);
    const double s = set.Scale;
    // One letter size for every tile, chosen so that the widest ("dzi") and the tallest
    // ("ą", "ż", "dź") fit, with the baseline at the same height on every tile.
    TextStyle style{FontFace::Comic, 40 * s, 0};
    for (const Glyph& g : kGlyphs) style.Size = std::min(style.Size, studio.Text.FitSize(style, g.Letters, w - 9 * s, h - 12 * s));
    const cairo_text_extents_t tall = studio.Text.Measure(style, "ąłżdź");
    const double baseline = (h - tall.height) / 2 - tall.y_bearing;

    for (const Glyph& g : kGlyphs) {
        Picture pic(w, h);
        cairo_t* cr = pic.Cr();
        SetSource(cr, kBoard);
        cairo_paint(cr);
        const double r = 7 * s, x = 1.5, y = 1.5, tw = w - 3, th = h - 3;
        cairo_new_path(cr);
        cairo_arc(cr, x + tw - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + tw - r, y + th - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + th - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.99, 0.95);
        cairo_pattern_add_color_stop_rgb(face, 1, 0.96, 0.91, 0.8);
        cairo_set_source(cr, face);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(face);
        SetSource(cr, 0x8A6A40);
        cairo_set_line_width(cr, 2 * s);
        cairo_stroke(cr);

        TextStyle letter = style;
        letter.Fill = IsRed(g.Name) ? 0xE0141E : 0x22304A;
        const cairo_text_extents_t e = studio.Text.Measure(letter, g.Letters);
        studio.Text.Draw(cr, letter, (w - e.width) / 2 - e.x_bearing, baseline, g.Letters);
        studio.Out.Named(g.Name + set.Suffix, *pic.Flatten(plat::kWhite), set.Mask);
    }
}

}  // namespace assets
