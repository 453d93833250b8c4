/*
 * Blends rows of pixels, moving each background byte toward the colour byte by a weight that
 * BlendWeight derives from the mask value and the opacity. RowBlender fills a 256-entry weight
 * table once. Blend converts rows of other layouts, or rows that overlap the output, into packed
 * 3-byte scratch copies. It then runs the AVX2 path when SimdEnabled is set, or else the byte
 * loops, and spreads the result back into the output's layout. The scratch vectors are members
 * reused from call to call.
 */
#include "gfx/BlendRule.h"

#include <algorithm>
#include <cstring>

#include "gfx/BlendRuleAvx2.h"
#include "gfx/SimdDispatch.h"

namespace gfx {

namespace {

// The rule on packed bytes, written so that the compiler vectorises it in 16-bit lanes:
// |s - b| * W stays below 2^16 since W <= 256.
void BlendBytes(uint8_t* __restrict out, const uint8_t* __restrict background,
                const uint8_t* __restrict colour, const uint16_t* __restrict weight, size_t n) {
    for (size_t j = 0; j < n; ++j) {
        const uint16_t b = background[j], s = colour[j];
        // The step comes from the absolute difference, so unsigned arithmetic never goes below
        // zero. Example: b 200, s 100, weight 128 gives step 100*128>>8 = 50, so the output is
        // 150. A weight of 256 gives the whole difference, so the output equals s.
        const uint16_t hi = b > s ? b : s, lo = b > s ? s : b;
        const uint16_t step = static_cast<uint16_t>(static_cast<uint16_t>((hi - lo) * weight[j]) >> 8);
        out[j] = static_cast<uint8_t>(b < s ? b + step : b - step);
    }
}

void BlendBytesInPlace(uint8_t* __restrict io, const uint8_t* __restrict colour,
                       const uint16_t* __restrict weight, size_t n) {
    for (size_t j = 0; j < n; ++j) {
        // The same rule, with io serving as both the background and the result.
        const uint16_t b = io[j], s = colour[j];
        const uint16_t hi = b > s ? b : s, lo = b > s ? s : b;
        const uint16_t step = static_cast<uint16_t>(static_cast<uint16_t>((hi - lo) * weight[j]) >> 8);
        io[j] = static_cast<uint8_t>(b < s ? b + step : b - step);
    }
}

bool Overlap(const uint8_t* a, size_t an, const uint8_t* b, size_t bn) {
    const auto pa = reinterpret_cast<uintptr_t>(a), pb = reinterpret_cast<uintptr_t>(b);
    // Tests whether two half-open byte ranges intersect.
    return pa < pb + bn && pb < pa + an;
}

// Packs `count` pixels of a row into 3 bytes a pixel.
const uint8_t* Packed(ConstPixelRow row, int count, std::vector<uint8_t>& scratch) {
    scratch.resize(static_cast<size_t>(count) * 3);
    // Only the first 3 bytes of each pixel are copied, so the fourth byte of a 32-bit pixel is
    // dropped.
    for (int i = 0; i < count; ++i) std::memcpy(&scratch[3 * i], row.Data + i * row.Bpp, 3);
    return scratch.data();
}

}  // namespace

// Opacity is clamped to 0..255, and each of the 256 mask values gets its weight.
RowBlender::RowBlender(int opacity) : opacity_(std::clamp(opacity, 0, 255)) {
    for (int a = 0; a < 256; ++a) weight_[a] = static_cast<uint16_t>(BlendWeight(a, opacity_));
}

void RowBlender::Blend(PixelRow out, ConstPixelRow background, ConstPixelRow colour,
                       ConstPixelRow mask, int count) {
    // A count of zero or less does nothing.
    if (count <= 0) return;
    const size_t n = static_cast<size_t>(count) * 3;
    const size_t outBytes = static_cast<size_t>(count) * out.Bpp;
    // In place only when the output and background rows start at the same byte and are both
    // 24-bit.
    const bool inPlace = out.Data == background.Data && out.Bpp == 3 && background.Bpp == 3;
    // Rows in other layouts, or overlapping the output other than exactly, are packed first.
    const uint8_t* b = background.Data;
    if (!inPlace && (background.Bpp != 3 ||
                     Overlap(out.Data, outBytes, background.Data, static_cast<size_t>(count) * background.Bpp)))
        b = Packed(background, count, background_);
    const uint8_t* s = colour.Data;
    if (colour.Bpp != 3 || Overlap(out.Data, outBytes, colour.Data, static_cast<size_t>(count) * colour.Bpp))
        s = Packed(colour, count, colour_);
    uint8_t* o = out.Data;
    // A 32-bit output is blended in scratch and copied back 3 bytes a pixel, so its fourth bytes
    // are left as they were.
    if (out.Bpp != 3) {
        out_.resize(n);
        o = out_.data();
    }

    if (SimdEnabled()) {
        const uint8_t* m = mask.Data;
        // The AVX2 path takes one mask byte per pixel; wider masks are reduced to their first
        // byte, the same byte the scalar path reads.
        if (mask.Bpp != 1) {
            mask_.resize(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) mask_[i] = mask.Data[static_cast<size_t>(i) * mask.Bpp];
            m = mask_.data();
        }
        BlendRowAvx2(o, inPlace ? o : b, s, m, count, opacity_);
    } else {
        // Each pixel's weight is repeated for its three bytes, so the byte loops need no pixel
        // index.
        weights_.resize(n);
        for (int i = 0; i < count; ++i) {
            const uint16_t w = weight_[mask.Data[static_cast<size_t>(i) * mask.Bpp]];
            weights_[3 * i] = weights_[3 * i + 1] = weights_[3 * i + 2] = w;
        }
        if (inPlace) BlendBytesInPlace(o, s, weights_.data(), n);
        else BlendBytes(o, b, s, weights_.data(), n);
    }
    if (out.Bpp != 3)
        for (int i = 0; i < count; ++i) std::memcpy(out.Data + static_cast<size_t>(i) * out.Bpp, &out_[3 * i], 3);
}

}  // namespace gfx
