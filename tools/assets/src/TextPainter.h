// Text on pictures: installed fonts opened with FreeType and drawn through cairo, UTF-8 with
// the Polish letters.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

namespace assets {

enum class FontFace { Comic, Heading };

struct FontFiles {
    std::filesystem::path Comic;    // Comic Neue Bold: friendly lettering and the bitmap font set
    std::filesystem::path Heading;  // Roboto Black: headings
};

struct TextStyle {
    FontFace Face = FontFace::Comic;
    double Size = 20;              // em height in pixels
    uint32_t Fill = 0x000000;      // 0xRRGGBB
    uint32_t Outline = 0xFFFFFF;   // drawn under the fill when OutlineWidth > 0
    double OutlineWidth = 0;
};

class TextPainter {
public:
    explicit TextPainter(const FontFiles& files);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Ink box of the text: x bearing, y bearing (from the baseline), width, height, advance.
    cairo_text_extents_t Measure(const TextStyle& style, const std::string& utf8);
    // Draws with the baseline's left end at (x, y).
    void Draw(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& utf8);
    // Draws with the ink box centred on (cx, cy).
    void DrawCentred(cairo_t* cr, const TextStyle& style, double cx, double cy, const std::string& utf8);
    // The largest size not above maxSize at which the ink fits the box.
    double FitSize(TextStyle style, const std::string& utf8, double maxWidth, double maxHeight);

private:
    void Select(cairo_t* cr, const TextStyle& style);
    cairo_font_face_t* comic_;
    cairo_font_face_t* heading_;
    cairo_surface_t* scratchSurface_;
    cairo_t* scratch_;
};

}  // namespace assets
