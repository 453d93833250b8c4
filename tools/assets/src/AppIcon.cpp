/*
 * Builds the desktop icon as one SVG document, a gradient tile with the speaking head placed on
 * it. That SVG is written once as the scalable icon and rendered by cairo into one PNG per entry
 * of kPngSizes. Both writers create missing folders first and throw std::runtime_error naming the
 * file on failure.
 */
#include "AppIcon.h"

#include <cairo.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "IconSet.h"
#include "SvgRenderer.h"

namespace assets {

namespace {

// Each size becomes a folder such as 48x48 under hicolor.
constexpr int kPngSizes[] = {48, 128, 256};

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    // The stream state is checked after writing, so a failed open and a failed write both throw.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WritePng(const std::string& svg, int size, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // Owning the surface and context through unique_ptr releases them even when the PNG write
    // throws.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    RenderSvg(cr.get(), svg, 0, 0, size, size);
    // The flush completes drawing into the surface before its pixels are saved.
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

std::string AppIconSvg(const IconSet& icons) {
    // A tile with a little margin, as icon themes expect, in the colours of the logo.
    const std::string tile =
        "<defs><linearGradient id=\"mowiakiTile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"#fff8e8\"/><stop offset=\"1\" stop-color=\"#ffe2b0\"/>"
        "</linearGradient></defs>"
        "<rect x=\"12\" y=\"12\" width=\"232\" height=\"232\" rx=\"48\" fill=\"url(#mowiakiTile)\" "
        "stroke=\"#f0a040\" stroke-width=\"8\"/>";
    // In the 256-unit box, the head spans 40 to 216 and the tile spans 12 to 244, leaving 28 units
    // between the head and each tile edge.
    return SvgDocument(256, 256, tile + icons.Placed("speaking-head", 40, 40, 176, 176));
}

void WriteAppIcons(const IconSet& icons, const std::filesystem::path& out) {
    const std::string svg = AppIconSvg(icons);
    const std::string name = std::string(kAppIconName);
    WriteText(out / "hicolor/scalable/apps" / (name + ".svg"), svg);
    for (int size : kPngSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        WritePng(svg, size, out / "hicolor" / folder / "apps" / (name + ".png"));
    }
}

}  // namespace assets
