#include "gfx/CTByteBitmapBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bytebitmap {

namespace {

inline int Weight(int v, int opacity1) { return 256 - ((v * opacity1) >> 8); }

inline uint8_t BlendByte(int d, int c, int w) { return static_cast<uint8_t>(c + ((d - c) * w) / 256); }

// One pixel; true coverage 0 (w = 256) leaves it and w = 1 stores the colour outright.
inline void BlendPixel(uint8_t* p, int v, const SBlendColour& c) {
    const int w = Weight(v, c.Opacity1);
    if (w == 256) return;
    if (w == 1) {
        p[0] = static_cast<uint8_t>(c.Blue);
        p[1] = static_cast<uint8_t>(c.Green);
        p[2] = static_cast<uint8_t>(c.Red);
        return;
    }
    p[0] = BlendByte(p[0], c.Blue, w);
    p[1] = BlendByte(p[1], c.Green, w);
    p[2] = BlendByte(p[2], c.Red, w);
}

inline uint32_t LoadWord(const uint8_t* p) {
    uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

#if defined(__SSE2__)
// Eight 16-bit channel values moved towards the colour by their weights, as BlendByte does:
// |d - c| * w fits 16 bits (at most 255 x 256), and the sign is put back afterwards.
inline __m128i BlendLanes(__m128i d, __m128i c, __m128i w) {
    const __m128i below = _mm_cmpgt_epi16(c, d);
    const __m128i diff = _mm_sub_epi16(_mm_max_epi16(d, c), _mm_min_epi16(d, c));
    __m128i q = _mm_srli_epi16(_mm_mullo_epi16(diff, w), 8);
    q = _mm_sub_epi16(_mm_xor_si128(q, below), below);
    return _mm_add_epi16(c, q);
}

// Four 32-bit pixels at once; the fourth byte of each gets the weight 256, which keeps it.
class CBlend32x4 {
public:
    explicit CBlend32x4(const SBlendColour& c)
        : colour_(_mm_setr_epi16(c.Blue, c.Green, c.Red, 0, c.Blue, c.Green, c.Red, 0)),
          opacity1_(_mm_set1_epi16(static_cast<short>(c.Opacity1))),
          keepFourth_(_mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0)),
          fourthWeight_(_mm_setr_epi16(0, 0, 0, 256, 0, 0, 0, 256)) {}

    void operator()(uint8_t* dst, uint32_t coverage4) const {
        const __m128i zero = _mm_setzero_si128();
        const __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(coverage4)), zero);
        const __m128i w = _mm_sub_epi16(_mm_set1_epi16(256), _mm_srli_epi16(_mm_mullo_epi16(v, opacity1_), 8));
        const __m128i pairs = _mm_unpacklo_epi16(w, w);  // w0 w0 w1 w1 w2 w2 w3 w3
        const __m128i w01 = Fourth(_mm_unpacklo_epi32(pairs, pairs));
        const __m128i w23 = Fourth(_mm_unpackhi_epi32(pairs, pairs));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        const __m128i lo = BlendLanes(_mm_unpacklo_epi8(d, zero), colour_, w01);
        const __m128i hi = BlendLanes(_mm_unpackhi_epi8(d, zero), colour_, w23);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(lo, hi));
    }

private:
    __m128i Fourth(__m128i w) const { return _mm_or_si128(_mm_and_si128(w, keepFourth_), fourthWeight_); }

    __m128i colour_, opacity1_, keepFourth_, fourthWeight_;
};
#endif

}  // namespace

// Glyph images are mostly empty, so four empty pixels are skipped with one test.
void BlendRow24(uint8_t* dst, const uint8_t* coverage, int count, const SBlendColour& colour) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        if (LoadWord(coverage + i) == 0) continue;
        for (int k = 0; k < 4; ++k) BlendPixel(dst + 3 * (i + k), coverage[i + k], colour);
    }
    for (; i < count; ++i) BlendPixel(dst + 3 * i, coverage[i], colour);
}

void BlendRow32(uint8_t* dst, const uint8_t* coverage, int count, const SBlendColour& colour) {
    int i = 0;
#if defined(__SSE2__)
    const CBlend32x4 blend4(colour);
    for (; i + 4 <= count; i += 4) {
        const uint32_t word = LoadWord(coverage + i);
        if (word != 0) blend4(dst + 4 * i, word);
    }
#endif
    for (; i < count; ++i) BlendPixel(dst + 4 * i, coverage[i], colour);
}

}  // namespace bytebitmap
