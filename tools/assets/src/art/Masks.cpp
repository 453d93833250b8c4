/*
 * Builds a greyscale window mask in four steps. Cairo fills a white rounded rectangle, inset by
 * the feather width. That shape's alpha is copied into a buffer of doubles. BoxBlur softens the
 * buffer with a horizontal pass and then a vertical pass. Each blurred value is rounded and
 * written as equal blue, green and red bytes of a 24-bit bitmap, which the caller then owns.
 */
#include "Masks.h"

#include <cmath>
#include <vector>

#include "Picture.h"

namespace assets {

namespace {

// Blurs in place with two separable passes of a (2r+1)-wide window: pass 0 averages along each row
// and pass 1 along each column. With r = 0 each pixel averages only itself, so the values are
// unchanged.
void BoxBlur(std::vector<double>& v, int w, int h, int r) {
    std::vector<double> tmp(v.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                int n = 0;
                for (int k = -r; k <= r; ++k) {
                    const int xx = pass == 0 ? x + k : x, yy = pass == 0 ? y : y + k;
                    // A sample outside the bitmap still counts in n but adds nothing, so the edges
                    // darken. For example, with r = 3 at x = 0, three of the seven samples fall
                    // outside.
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h) { ++n; continue; }  // outside counts as black
                    sum += v[static_cast<size_t>(yy) * w + xx];
                    ++n;
                }
                tmp[static_cast<size_t>(y) * w + x] = sum / n;
            }
        // After the swap, v holds this pass's result and tmp becomes the output buffer of the next
        // pass. After both passes, v holds the final blur.
        v.swap(tmp);
    }
}

}  // namespace

std::unique_ptr<plat::Bitmap> SoftWindowMask(int width, int height, double radius, double feather) {
    Picture shape(width, height);
    cairo_t* cr = shape.Cr();
    // Insetting the shape by the feather width leaves black room inside the bitmap, so the blurred
    // edge can fade before it reaches the border.
    const double inset = feather, w = width - 2 * inset, h = height - 2 * inset;
    cairo_new_path(cr);
    cairo_arc(cr, inset + w - radius, inset + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, inset + w - radius, inset + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, inset + radius, inset + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, inset + radius, inset + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    std::vector<double> v(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) v[static_cast<size_t>(y) * width + x] = shape.AlphaAt(x, y);
    // The blur radius is half the feather, truncated toward zero. A feather of 6 gives r = 3, and
    // any feather below 2 gives r = 0, which leaves the edge sharp.
    BoxBlur(v, width, height, static_cast<int>(feather / 2));
    auto mask = std::make_unique<plat::Bitmap>(width, height, plat::PixelFormat::Bgr24);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = mask->ScanLine(y);
        for (int x = 0; x < width; ++x) {
            // Each value is rounded to the nearest integer before the cast to a byte.
            const auto g = static_cast<uint8_t>(std::lround(v[static_cast<size_t>(y) * width + x]));
            row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = g;
        }
    }
    return mask;
}

}  // namespace assets
