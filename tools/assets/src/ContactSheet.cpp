/*
 * Lays out labelled images on a grey sheet and writes the sheet as a PNG. Add copies each bitmap
 * or picture into a cairo surface owned by the sheet, together with a bit mask of the sets it
 * belongs to. Write selects the entries whose mask shares a bit with the requested set and flows
 * them left to right into rows no wider than width_. It takes the sheet's height from the last
 * row. Pictures are marked transparent and drawn over a chequer pattern, so their see-through
 * parts stay visible.
 */
#include "ContactSheet.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "Colours.h"
#include "Picture.h"
#include "TextPainter.h"

namespace assets {

namespace {

// kGap is the spacing in pixels between cells and around the edges. kLabelHeight is the room under
// each image for its label, and kTitleHeight is the band above the first row.
constexpr int kGap = 14;
constexpr int kLabelHeight = 16;
constexpr int kTitleHeight = 48;

cairo_surface_t* SurfaceFromBitmap(const plat::Bitmap& bitmap) {
    // RGB24 ignores the top byte. Each pixel is packed as 0xFFRRGGBB, with red taken from the
    // third byte of the three and blue from the first.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bitmap.Width(), bitmap.Height());
    // The surface is flushed before its data is written directly and marked dirty afterwards, as
    // cairo requires.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const uint8_t* src = bitmap.ScanLine(y);
        auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < bitmap.Width(); ++x) {
            dst[x] = 0xFF000000u | (src[3 * x + 2] << 16) | (src[3 * x + 1] << 8) | src[3 * x];
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

cairo_surface_t* CopySurface(cairo_surface_t* source, int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_surface(cr, source, 0, 0);
    // SOURCE replaces instead of blending, so alpha is copied unchanged.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

void Chequer(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Squares of 8 pixels alternate between two greys, and the clip trims the last row and column
    // to the image.
    for (int row = 0; row * 8 < h; ++row) {
        for (int col = 0; col * 8 < w; ++col) {
            SetSource(cr, (row + col) % 2 ? 0xC8C8C8 : 0xF4F4F4);
            cairo_rectangle(cr, x + col * 8, y + row * 8, 8, 8);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// The sheets are big and only for people to look at: fast, light compression.
void WritePng(cairo_surface_t* sheet, const std::filesystem::path& path) {
    cairo_surface_flush(sheet);
    const int width = cairo_image_surface_get_width(sheet), height = cairo_image_surface_get_height(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    const unsigned char* data = cairo_image_surface_get_data(sheet);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    // libpng jumps back here on any later error. The handler frees the structs, closes the file
    // and throws.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        throw std::runtime_error("cannot write " + path.string());
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // Each RGB24 pixel is a native 32-bit word with red in bits 16 to 23, green in 8 to 15 and
        // blue in 0 to 7. The shifts pack these into the row and drop the top byte.
        const auto* src = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<png_byte>(src[x] >> 16);
            row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
            row[3 * x + 2] = static_cast<png_byte>(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void ContactSheet::Add(const std::string& label, unsigned sets, const plat::Bitmap& bitmap) {
    // The bitmap is copied into a surface the sheet owns, so the caller may change or free it
    // after Add.
    entries_.push_back(Entry{label, sets, std::unique_ptr<cairo_surface_t, SurfaceDeleter>(SurfaceFromBitmap(bitmap)), false});
}

void ContactSheet::Add(const std::string& label, unsigned sets, const Picture& picture) {
    entries_.push_back(Entry{label, sets,
                             std::unique_ptr<cairo_surface_t, SurfaceDeleter>(
                                 CopySurface(picture.Surface(), picture.Width(), picture.Height())),
                             true});
}

void ContactSheet::Write(const std::filesystem::path& png, unsigned set, const std::string& title,
                         TextPainter& text) const {
    struct Placed {
        const Entry* E;
        int X, Y, W, H;
    };
    const TextStyle labelStyle{FontFace::Heading, 11, 0x202020};
    std::vector<Placed> placed;
    int x = kGap, y = kTitleHeight, rowHeight = 0;
    for (const Entry& e : entries_) {
        if (!(e.Sets & set)) continue;
        const int w = cairo_image_surface_get_width(e.Image.get());
        const int h = cairo_image_surface_get_height(e.Image.get());
        // A cell is as wide as its image or its label, whichever is wider.
        const int cellWidth = std::max(w, static_cast<int>(text.Measure(labelStyle, e.Label).x_advance));
        // Wrapping happens only when the row already holds a cell, so an entry wider than the
        // sheet gets a row to itself. For example, with width_ 500 and x at 400, a 100-wide cell
        // needs 514 and wraps.
        if (x > kGap && x + cellWidth + kGap > width_) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placed.push_back(Placed{&e, x, y, w, h});
        x += cellWidth + kGap;
        // Each row is as tall as its tallest image plus the label band.
        rowHeight = std::max(rowHeight, h + kLabelHeight);
    }
    // With no entry in the set, the sheet is only the title band and one gap: 48 + 0 + 14 = 62
    // pixels.
    const int height = y + rowHeight + kGap;

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height);
    cairo_t* cr = cairo_create(sheet);
    SetSource(cr, 0x9AA5B1);
    cairo_paint(cr);
    text.Draw(cr, TextStyle{FontFace::Heading, 24, 0x101010}, kGap, 32, title);
    for (const Placed& p : placed) {
        if (p.E->Transparent) Chequer(cr, p.X, p.Y, p.W, p.H);
        cairo_set_source_surface(cr, p.E->Image.get(), p.X, p.Y);
        cairo_paint(cr);
        // The label baseline sits 12 pixels below the image, inside the kLabelHeight band.
        text.Draw(cr, labelStyle, p.X, p.Y + p.H + 12, p.E->Label);
    }
    cairo_destroy(cr);
    // The sheet surface is freed on both paths, and any error from WritePng still reaches the
    // caller.
    try {
        WritePng(sheet, png);
    } catch (...) {
        cairo_surface_destroy(sheet);
        throw;
    }
    cairo_surface_destroy(sheet);
}

}  // namespace assets
