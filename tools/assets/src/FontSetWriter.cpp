/*
 * Rasterises one installed font with FreeType at several pixel sizes and writes the result as a
 * font set. BuildFontSet opens the font once, writes the set header and a table of record offsets,
 * then calls WriteFont for each face. WriteFont resizes the shared face, turns each Windows-1250
 * code into a Glyph through FromBitmap or Arrow, and writes the glyphs with PackCoverage. Every
 * glyph image is as tall as the computed image height and starts at the line's top, so the
 * baseline sits on the same row in all of them.
 */
#include "FontSetWriter.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "ByteWriter.h"
#include "platform/TextCodec.h"

namespace assets {

namespace {

// The one code whose glyph is drawn by Arrow instead of being taken from the font.
constexpr unsigned char kArrowCode = 0xC4;

// Before and After are blank columns to the left and right of the image; for a rendered glyph,
// Before + Width + After equals the pen advance.
struct Glyph {
    int16_t Before = 0;
    int16_t After = 0;
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Coverage;  // empty: no image
};

// A constructor that fails throws before its destructor could run, so a library or face that never
// opened is never released.
struct FtLibrary {
    FT_Library Lib = nullptr;
    FtLibrary() {
        if (FT_Init_FreeType(&Lib) != 0) throw std::runtime_error("FreeType cannot start");
    }
    ~FtLibrary() { FT_Done_FreeType(Lib); }
};

// In BuildFontSet this is declared after FtLibrary, so it is destroyed first, before the library
// it came from.
struct FtFace {
    FT_Face Face = nullptr;
    FtFace(FT_Library lib, const std::filesystem::path& file) {
        if (FT_New_Face(lib, file.c_str(), 0, &Face) != 0) {
            throw std::runtime_error("font not found or unreadable: " + file.string());
        }
    }
    ~FtFace() { FT_Done_Face(Face); }
};

// Places the rendered bitmap into an image that starts at the line's top row.
Glyph FromBitmap(const FT_GlyphSlot slot, const BitmapFace& face, int imageHeight) {
    Glyph g;
    // The advance is in 26.6 fixed point, so dividing by 64 gives pixels: 640 becomes 10.
    const int advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    const FT_Bitmap& bm = slot->bitmap;
    // A blank glyph such as the space keeps only its advance in After and has no image, so it is
    // written with the no-image flag.
    if (bm.width == 0 || bm.rows == 0) {
        g.After = static_cast<int16_t>(advance);
        return g;
    }
    g.Width = static_cast<int>(bm.width);
    g.Height = imageHeight;
    g.Coverage.assign(static_cast<size_t>(g.Width) * g.Height, 0);
    // This is the glyph's top row inside the image: with Baseline 19 and bitmap_top 14, the first
    // bitmap row lands on row 5. Rows that fall outside the image are skipped.
    const int top = face.Baseline - slot->bitmap_top;
    for (int r = 0; r < static_cast<int>(bm.rows); ++r) {
        const int row = top + r;
        if (row < 0 || row >= imageHeight) continue;
        const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
        std::copy(src, src + g.Width, g.Coverage.begin() + static_cast<ptrdiff_t>(row) * g.Width);
    }
    g.Before = static_cast<int16_t>(slot->bitmap_left);
    // With advance 10, bitmap_left 1 and width 7, After is 2, so Before + Width + After gives back
    // the advance.
    g.After = static_cast<int16_t>(advance - slot->bitmap_left - g.Width);
    return g;
}

// Our own arrow for 0xC4, at the height of the middle of the capitals.
Glyph Arrow(const BitmapFace& face, int imageHeight, int capHeight) {
    // For comic21, 21 * 0.8 = 16.8 rounds to 17 columns; the shaft is 2.73 px thick and the head
    // 6.3 px long.
    const int width = static_cast<int>(std::lround(face.PixelSize * 0.8));
    // An A8 surface holds only coverage, one byte per pixel, which is the form Glyph stores. It
    // starts fully transparent.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, width, imageHeight);
    cairo_t* cr = cairo_create(s);
    const double mid = face.Baseline - capHeight / 2.0, shaft = face.PixelSize * 0.13;
    const double head = face.PixelSize * 0.3, right = width - 1.0, left = 1.0;
    cairo_move_to(cr, left, mid - shaft / 2);
    cairo_line_to(cr, right - head, mid - shaft / 2);
    cairo_line_to(cr, right - head, mid - head * 0.9);
    cairo_line_to(cr, right, mid);
    cairo_line_to(cr, right - head, mid + head * 0.9);
    cairo_line_to(cr, right - head, mid + shaft / 2);
    cairo_line_to(cr, left, mid + shaft / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    Glyph g;
    g.Width = width;
    g.Height = imageHeight;
    g.Coverage.resize(static_cast<size_t>(width) * imageHeight);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Rows are copied one at a time because the surface stride may be wider than the glyph width.
    for (int y = 0; y < imageHeight; ++y)
        std::copy(data + static_cast<ptrdiff_t>(y) * stride, data + static_cast<ptrdiff_t>(y) * stride + width,
                  g.Coverage.begin() + static_cast<ptrdiff_t>(y) * width);
    cairo_surface_destroy(s);
    // The arrow gets fixed blank margins instead of the font's metrics.
    g.Before = 1;
    g.After = 2;
    return g;
}

// Leaves out the C0 controls below 0x20, and DEL together with the C1 controls (0x7F to 0x9F).
bool Printable(char32_t c) { return c >= 0x20 && !(c >= 0x7F && c < 0xA0); }

void WriteFont(ByteWriter& out, FT_Face ft, const BitmapFace& face) {
    if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(face.PixelSize)) != 0) {
        throw std::runtime_error("font cannot be sized to " + std::to_string(face.PixelSize) + " px");
    }
    // Glyph images hold every row down to the lowest descender, so nothing is cut.
    const int imageHeight = std::max(face.LineHeight, face.Baseline + static_cast<int>(std::ceil(-ft->size->metrics.descender / 64.0)));
    // This is the fallback cap height for when 'H' cannot be rendered: 21 * 7 / 10 = 14 in integer
    // arithmetic.
    int capHeight = face.PixelSize * 7 / 10;
    if (FT_Load_Char(ft, 'H', FT_LOAD_RENDER) == 0) capHeight = ft->glyph->bitmap_top;

    std::vector<Glyph> glyphs(1);  // glyph 0: what unmapped codes draw, an empty space
    uint8_t map[256] = {};
    // Glyph 0 takes the space's advance; if the space fails to load, it stays an empty record with
    // zero advance.
    if (FT_Load_Char(ft, ' ', FT_LOAD_RENDER) == 0) glyphs[0] = FromBitmap(ft->glyph, face, imageHeight);
    for (int code = 0x20; code < 256; ++code) {
        const char32_t u = plat::Cp1250ToUnicode(static_cast<unsigned char>(code));
        if (code == kArrowCode) {
            glyphs.push_back(Arrow(face, imageHeight, capHeight));
        } else if (!Printable(u) || FT_Get_Char_Index(ft, u) == 0 || FT_Load_Char(ft, u, FT_LOAD_RENDER) != 0) {
            continue;
        } else {
            glyphs.push_back(FromBitmap(ft->glyph, face, imageHeight));
        }
        // The new glyph is the last one pushed, so its index is size - 1.
        map[code] = static_cast<uint8_t>(glyphs.size() - 1);
    }
    // Map entries are single bytes, so glyph indices must stay within 0..255.
    if (glyphs.size() > 256) throw std::runtime_error("too many glyphs for one bitmap font");

    // A TFN1 record holds the name length and name, three metrics and a reserved word, the
    // 256-byte code map, and the glyph count. Each glyph then gives its margins and an image flag,
    // followed by a TBBs image when the flag is set.
    out.Tag("TFN1");
    out.U8(static_cast<uint8_t>(face.Name.size()));
    out.Tag(face.Name);
    out.I32(face.LineHeight);
    out.I32(0);  // CharSpacing
    out.I32(face.LineSpacing);
    out.U32(0);  // reserved
    out.Bytes(map, sizeof map);
    out.I32(static_cast<int32_t>(glyphs.size()));
    for (const Glyph& g : glyphs) {
        out.I16(g.Before);
        out.I16(g.After);
        out.U8(g.Coverage.empty() ? 0 : 1);
        if (g.Coverage.empty()) continue;
        const std::vector<uint8_t> packed = PackCoverage(g.Coverage);
        out.Tag("TBBs");
        out.I32(g.Width);
        out.I32(g.Height);
        out.I32(static_cast<int32_t>(packed.size()));
        out.Bytes(packed);
    }
}

}  // namespace

// Values are halved before they are compared, so 254 and 255 form one run. A literal's top bit is
// therefore always clear, which tells it apart from a run marker. Runs are capped at 258 so that
// run - 3 fits in a byte. Example: five 255s become 0xFF, 0x02, while two equal values are written
// as two literals.
std::vector<uint8_t> PackCoverage(const std::vector<uint8_t>& coverage) {
    std::vector<uint8_t> packed;
    size_t i = 0;
    while (i < coverage.size()) {
        const uint8_t v = coverage[i] >> 1;
        size_t run = 1;
        while (i + run < coverage.size() && run < 258 && (coverage[i + run] >> 1) == v) ++run;
        if (run >= 3) {
            packed.push_back(static_cast<uint8_t>(0x80 | v));
            packed.push_back(static_cast<uint8_t>(run - 3));
            i += run;
        } else {
            packed.push_back(v);
            ++i;
        }
    }
    return packed;
}

std::vector<uint8_t> BuildFontSet(const std::filesystem::path& fontFile, const std::vector<BitmapFace>& faces) {
    FtLibrary library;
    FtFace ft(library.Lib, fontFile);

    ByteWriter out;
    out.Tag("TFS1");
    out.I32(static_cast<int32_t>(faces.size()));
    // This is the total length of all names; it is written before the per-name length bytes and
    // the name bytes themselves.
    size_t namesLength = 0;
    for (const BitmapFace& f : faces) namesLength += f.Name.size();
    out.I32(static_cast<int32_t>(namesLength));
    for (const BitmapFace& f : faces) out.U8(static_cast<uint8_t>(f.Name.size()));
    for (const BitmapFace& f : faces) out.Tag(f.Name);
    // One 32-bit offset per face is reserved here and patched as each font is written. Each offset
    // is the byte position of its TFN1 record, counted from the start of the file.
    const size_t offsets = out.Size();
    out.Zeros(4 * faces.size());
    for (size_t i = 0; i < faces.size(); ++i) {
        out.PatchU32(offsets + 4 * i, static_cast<uint32_t>(out.Size()));
        WriteFont(out, ft.Face, faces[i]);
    }
    return out.Take();
}

}  // namespace assets
