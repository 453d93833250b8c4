/*
 * Blends packed 24-bit rows by the shared rule with AVX2, eight pixels a step. BlendRowAvx2
 * computes each group's weights from the mask, copies when all eight keep the background or all
 * take the colour, and otherwise passes the group to Blend8, which gives each channel lane its
 * pixel's weight and applies Rule16 and Rule8. The count % 8 pixels left over go through the
 * portable BlendWeight and BlendChannel, so every byte follows the same rule.
 */
#include "gfx/BlendRuleAvx2.h"

#include <cstring>

#include "gfx/BlendRule.h"

#if defined(__x86_64__)
#include <immintrin.h>
// The target attribute lets only these functions use AVX2, so they must run only on a processor
// that has it.
#define MOWIAKI_AVX2 __attribute__((target("avx2")))
#endif

namespace gfx {

#if defined(__x86_64__)

namespace {

// The rule on 16-bit lanes: background b, colour s, weight w per lane.
MOWIAKI_AVX2 inline __m256i Rule16(__m256i b, __m256i s, __m256i w) {
    // |s - b| * w is at most 255 x 256 = 65280, so the 16-bit product and logical shift stay
    // exact; the step is added where s > b and subtracted otherwise, truncating towards the
    // background.
    const __m256i step = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(_mm256_max_epu16(b, s), _mm256_min_epu16(b, s)), w), 8);
    return _mm256_blendv_epi8(_mm256_sub_epi16(b, step), _mm256_add_epi16(b, step), _mm256_cmpgt_epi16(s, b));
}

MOWIAKI_AVX2 inline __m128i Rule8(__m128i b, __m128i s, __m128i w) {
    const __m128i step = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_max_epu16(b, s), _mm_min_epu16(b, s)), w), 8);
    return _mm_blendv_epi8(_mm_sub_epi16(b, step), _mm_add_epi16(b, step), _mm_cmpgt_epi16(s, b));
}

// Eight pixels (24 bytes) with their eight weights.
MOWIAKI_AVX2 inline void Blend8(uint8_t* out, const uint8_t* background, const uint8_t* colour, __m128i weights) {
    // Each channel's lane takes its pixel's weight: channel j belongs to pixel j / 3.
    const __m256i spreadLow = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 4, 5, 4, 5,
                                               4, 5, 6, 7, 6, 7, 6, 7, 8, 9, 8, 9, 8, 9, 10, 11);
    const __m128i spreadHigh = _mm_setr_epi8(10, 11, 10, 11, 12, 13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15);
    // The weights are broadcast to both 128-bit halves because the byte shuffle picks only within
    // each half.
    const __m256i wLow = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(weights), spreadLow);
    const __m128i wHigh = _mm_shuffle_epi8(weights, spreadHigh);

    // Sixteen bytes go to the 256-bit lanes and the next eight to the 128-bit lanes: exactly the
    // group's 24 bytes.
    const __m256i bLow = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(background)));
    const __m256i sLow = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(colour)));
    const __m128i bHigh = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(background + 16)));
    const __m128i sHigh = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(colour + 16)));

    const __m256i low = Rule16(bLow, sLow, wLow);
    const __m128i high = Rule8(bHigh, sHigh, wHigh);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_packus_epi16(_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 16), _mm_packus_epi16(high, high));
}

}  // namespace

MOWIAKI_AVX2 void BlendRowAvx2(uint8_t* out, const uint8_t* background, const uint8_t* colour,
                               const uint8_t* mask, int count, int opacity) {
    const bool inPlace = out == background;
    // a * (opacity + 1) is at most 255 x 256, so it fits 16 unsigned bits; a = 128 at opacity 255
    // gives (32768 >> 8) + 1 = 129.
    const __m128i scale = _mm_set1_epi16(static_cast<int16_t>(opacity + 1));
    const __m128i one = _mm_set1_epi16(1), full = _mm_set1_epi16(256);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const size_t at = static_cast<size_t>(i) * 3;
        // W = ((a * (opacity + 1)) >> 8) + 1 for eight mask bytes.
        const __m128i a = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(mask + i)));
        const __m128i w = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(a, scale), 8), one);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(w, one)) == 0xFFFF) {  // all show the background
            // In place, the row already holds the background, so nothing is copied.
            if (!inPlace) std::memcpy(out + at, background + at, 24);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi16(w, full)) == 0xFFFF) {  // all show the colour
            std::memcpy(out + at, colour + at, 24);
        } else {
            Blend8(out + at, background + at, colour + at, w);
        }
    }
    for (; i < count; ++i) {
        const int w = BlendWeight(mask[i], opacity);
        for (int c = 0; c < 3; ++c) out[3 * i + c] = BlendChannel(background[3 * i + c], colour[3 * i + c], w);
    }
}

#else

// Off x86-64 the body is empty and leaves out untouched.
void BlendRowAvx2(uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*, int, int) {}

#endif

}  // namespace gfx
