// Draws SVG documents with librsvg into a cairo context: our own drawings are written as SVG text,
// and the icon set's bodies are SVG as well.
#pragma once

#include <cairo.h>

#include <string>

namespace assets {

// Renders the document fitted into the rectangle (aspect kept, centred), under the context's
// current transformation. Throws std::runtime_error when the document does not parse.
void RenderSvg(cairo_t* cr, const std::string& svg, double x, double y, double width, double height);

// Wraps SVG elements into a document with the given view box.
std::string SvgDocument(double viewWidth, double viewHeight, const std::string& body);

}  // namespace assets
