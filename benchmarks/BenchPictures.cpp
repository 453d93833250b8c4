/*
 * Builds pictures that come out the same on every run. A seeded Mersenne Twister fills a 24-bit
 * picture byte by byte. The soft ellipse mask is computed from each pixel's centre.
 */
#include "BenchPictures.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bench {

std::unique_ptr<plat::Bitmap> NoisePicture(int width, int height, unsigned seed) {
    auto b = std::make_unique<plat::Bitmap>(width, height, plat::PixelFormat::Bgr24);
    std::mt19937 rng(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x) b->ScanLine(y)[x] = static_cast<uint8_t>(rng());
    return b;
}

std::unique_ptr<plat::Bitmap> SoftEllipseMask(int width, int height) {
    auto b = std::make_unique<plat::Bitmap>(width, height, plat::PixelFormat::Grey8);
    const double cx = width / 2.0, cy = height / 2.0, edge = 4.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Normalised to the half-axes, so the ellipse's boundary lies at distance 1 from the
            // centre.
            const double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cy;
            // Distance inside the ellipse's edge, in pixels (roughly).
            const double inside = (1.0 - std::sqrt(dx * dx + dy * dy)) * std::min(cx, cy);
            // Ramps from transparent to opaque over `edge` pixels: a pixel 2 px inside gives 0.5 *
            // 255 + 0.5, so 128; 4 px or more gives 255; outside gives 0.
            b->ScanLine(y)[x] = static_cast<uint8_t>(std::clamp(inside / edge, 0.0, 1.0) * 255.0 + 0.5);
        }
    return b;
}

}  // namespace bench
