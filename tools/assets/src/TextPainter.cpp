/*
 * Opens the two font files as cairo font faces backed by FreeType, then measures and draws UTF-8
 * text with them. Every use goes through Select, which sets face, size and fixed unhinted options.
 * Because of that, sizes measured on the private 1x1 scratch context match what Draw lays out on
 * any picture. DrawCentred and FitSize both build on Measure.
 */
#include "TextPainter.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "Colours.h"

namespace assets {

namespace {

// One FreeType library for the whole run. cairo keeps its font faces in a cache that outlives
// any object of ours, so the library is never shut down before the process ends.
FT_Library Library() {
    // A function-local static is initialised once, even across threads; if FreeType fails, the
    // exception leaves it uninitialised and the next call tries again.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType cannot start");
        return lib;
    }();
    return library;
}

const cairo_user_data_key_t kFaceKey{};

void DoneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

cairo_font_face_t* OpenFace(const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("font not found or unreadable: " + file.string() +
                                 " (run scripts/setup)");
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // DoneFace is attached as the destroy callback, so the FT_Face is released only when cairo
    // drops its face, which may be after the painter is gone. kFaceKey serves only through its
    // address.
    cairo_font_face_set_user_data(cairoFace, &kFaceKey, face, DoneFace);
    return cairoFace;
}

}  // namespace

// The scratch context on a 1x1 alpha surface exists only so that Measure needs no context from the
// caller.
TextPainter::TextPainter(const FontFiles& files)
    : comic_(OpenFace(files.Comic)),
      heading_(OpenFace(files.Heading)),
      scratchSurface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)),
      scratch_(cairo_create(scratchSurface_)) {}

TextPainter::~TextPainter() {
    // The context is destroyed before the surface it draws on.
    cairo_destroy(scratch_);
    cairo_surface_destroy(scratchSurface_);
    cairo_font_face_destroy(heading_);
    cairo_font_face_destroy(comic_);
}

void TextPainter::Select(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, style.Face == FontFace::Comic ? comic_ : heading_);
    cairo_set_font_size(cr, style.Size);
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting off, extents scale smoothly with size, which FitSize's half-pixel steps rely
    // on.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    // cairo copies the options, so they can be destroyed right away.
    cairo_font_options_destroy(options);
}

cairo_text_extents_t TextPainter::Measure(const TextStyle& style, const std::string& utf8) {
    Select(scratch_, style);
    cairo_text_extents_t extents{};
    cairo_text_extents(scratch_, utf8.c_str(), &extents);
    return extents;
}

void TextPainter::Draw(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& utf8) {
    // Save and restore keep the font, source and line settings from leaking into the caller's
    // context.
    cairo_save(cr);
    Select(cr, style);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8.c_str());
    if (style.OutlineWidth > 0) {
        SetSource(cr, style.Outline);
        // The stroke is centred on the glyph outline and the fill then covers its inner half, so
        // doubling the width leaves OutlineWidth visible outside the letters.
        cairo_set_line_width(cr, style.OutlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetSource(cr, style.Fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void TextPainter::DrawCentred(cairo_t* cr, const TextStyle& style, double cx, double cy,
                              const std::string& utf8) {
    const cairo_text_extents_t e = Measure(style, utf8);
    // The ink starts x_bearing from the pen point, so the shift also subtracts the bearing. For
    // width 40 and x_bearing 2 at cx 100, the pen goes to 78 and the ink spans 80 to 120.
    Draw(cr, style, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing, utf8);
}

// Steps down 0.5 at a time from the style's own size, counting the outline on every side. Sizes at
// or below 4 are never measured, and 4 comes back when nothing larger fits.
double TextPainter::FitSize(TextStyle style, const std::string& utf8, double maxWidth, double maxHeight) {
    const double start = style.Size;
    for (double size = start; size > 4; size -= 0.5) {
        style.Size = size;
        const cairo_text_extents_t e = Measure(style, utf8);
        if (e.width + 2 * style.OutlineWidth <= maxWidth && e.height + 2 * style.OutlineWidth <= maxHeight) {
            return size;
        }
    }
    return 4;
}

}  // namespace assets
