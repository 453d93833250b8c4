/*
 * Bridges SVG text and cairo through librsvg. SvgDocument wraps elements in a root whose view box
 * equals its pixel size, and RenderSvg parses such a document and draws it into a rectangle of a
 * context, turning librsvg errors into std::runtime_error with librsvg's message.
 */
#include "SvgRenderer.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

#include "Fmt.h"

namespace assets {

void RenderSvg(cairo_t* cr, const std::string& svg, double x, double y, double width, double height) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("SVG drawing does not parse: " + message);
    }
    const RsvgRectangle viewport{x, y, width, height};
    const gboolean drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    // The handle is released before the result is checked, so it is freed on both paths; each
    // error message is copied before its GError is freed.
    g_object_unref(handle);
    if (!drawn) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("SVG drawing failed: " + message);
    }
}

// Width and height repeat the view box, so one unit of the body is one pixel at natural size.
std::string SvgDocument(double viewWidth, double viewHeight, const std::string& body) {
    return Fmt("<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 %g %g\" "
               "width=\"%g\" height=\"%g\">",
               viewWidth, viewHeight, viewWidth, viewHeight) +
           body + "</svg>";
}

}  // namespace assets
