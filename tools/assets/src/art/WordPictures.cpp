// The pictures of the 15 words: one subject drawn on a soft ground, landscape for the large file
// and portrait for the small one (cards and rafts crop to portrait anyway).
#include <functional>

#include "Art.h"
#include "Colours.h"
#include "OwnDrawings.h"
#include "Picture.h"
#include "SvgRenderer.h"

namespace assets {

namespace {

struct Word {
    const char* Name;
    const char* Icon;                 // icon set name, or nullptr for our own drawing
    std::string (*Own)();
};

const Word kWords[] = {
    {"samochod", "automobile", nullptr},
    {"sanki", "sled", nullptr},
    {"sep", nullptr, DrawVulture},
    {"siatka", "net-with-handle", nullptr},
    {"siekiera", "axe", nullptr},
    {"slon", "elephant", nullptr},
    {"sum", nullptr, DrawCatfish},
    {"szachy", nullptr, DrawChess},
    {"szalik", "scarf", nullptr},
    {"szampan", "bottle-with-popping-cork", nullptr},
    {"szelki", nullptr, DrawBraces},
    {"szuflada", nullptr, DrawDrawers},
    {"slimak", "snail", nullptr},
    {"sruba", "nut-and-bolt", nullptr},
    {"swieca", "candle", nullptr},
};

void Ground(cairo_t* cr, int width, int height) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(width / 2.0, height * 0.45, 0, width / 2.0,
                                                        height * 0.45, 0.75 * std::max(width, height));
    cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.992, 0.965);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.87, 0.93, 0.97);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // A soft shadow for the subject to stand on.
    cairo_save(cr);
    cairo_translate(cr, width / 2.0, height * 0.9);
    cairo_scale(cr, width * 0.36, height * 0.05);
    cairo_pattern_t* shadow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0.3, 0.35, 0.4, 0.25);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0.3, 0.35, 0.4, 0);
    cairo_set_source(cr, shadow);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
    cairo_restore(cr);
}

std::string SubjectOf(const Studio& studio, const Word& word) {
    return word.Icon ? studio.Icons.Document(word.Icon) : word.Own();
}

void DrawWord(const std::string& subject, const Picture& picture, double margin) {
    Ground(picture.Cr(), picture.Width(), picture.Height());
    const double side = std::min(picture.Width(), picture.Height()) - 2 * margin;
    RenderSvg(picture.Cr(), subject, (picture.Width() - side) / 2, (picture.Height() - side) / 2, side, side);
}

}  // namespace

void MakeWordPictures(Studio& studio) {
    for (const Word& word : kWords) {
        const std::string subject = SubjectOf(studio, word);
        Picture large(400, 300);
        DrawWord(subject, large, 18);
        studio.Out.Jpeg(std::string("Data/exio400j/") + word.Name + ".xji", large, kBothSets, 92);
        Picture small(150, 200);
        DrawWord(subject, small, 6);
        studio.Out.Bmp(std::string("Data/exio200b/") + word.Name + ".xbi", *small.Flatten(plat::kWhite), kBothSets);
    }
}

}  // namespace assets
