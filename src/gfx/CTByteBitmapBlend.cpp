#include "gfx/CTByteBitmapBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bytebitmap {

namespace {

inline int Weight(int v, int opacity1) { return 256 - ((v * opacity1) >> 8); }

inline uint8_t BlendByte(int d, int c, int w) { return static_cast<uint8_t>(c + ((d - c) * w) / 256); }

// One pixel; w = 256 leaves it and w = 1 stores the colour outright.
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

// The weights of eight (or, in the low half, four) coverage bytes, one per 16-bit lane.
inline __m128i Weights(uint64_t coverage8, __m128i opacity1) {
    const __m128i v = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(coverage8)), _mm_setzero_si128());
    return _mm_sub_epi16(_mm_set1_epi16(256), _mm_srli_epi16(_mm_mullo_epi16(v, opacity1), 8));
}

// Eight bytes of a row, widened, blended and narrowed (in the low half).
inline __m128i BlendEightBytes(const uint8_t* p, __m128i colour, __m128i w) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    return _mm_packus_epi16(BlendLanes(d, colour, w), zero);
}

// Kernels compute a group of pixels from the destination and store it apart, so that a row's
// last two groups, which may overlap, are both read before either is written.
//
// Eight 24-bit pixels (24 bytes) at once: three lanes of eight bytes, whose colour bytes and
// weights repeat with a period of three lanes.
class CBlend24x8 {
public:
    using Group = uint64_t;
    struct SOut {
        __m128i Bytes[3];
    };

    explicit CBlend24x8(const SBlendColour& c)
        : opacity1_(_mm_set1_epi16(static_cast<short>(c.Opacity1))),
          colour_{_mm_setr_epi16(c.Blue, c.Green, c.Red, c.Blue, c.Green, c.Red, c.Blue, c.Green),
                  _mm_setr_epi16(c.Red, c.Blue, c.Green, c.Red, c.Blue, c.Green, c.Red, c.Blue),
                  _mm_setr_epi16(c.Green, c.Red, c.Blue, c.Green, c.Red, c.Blue, c.Green, c.Red)},
          solid_(c.Opacity1 == 256) {
        for (int k = 0; k < 3; ++k) solidBytes_.Bytes[k] = _mm_packus_epi16(colour_[k], colour_[k]);
    }

    SOut Blend(const uint8_t* dst, Group coverage8) const {
        if (solid_ && coverage8 == ~Group{0}) return solidBytes_;  // w = 1 everywhere: the colour
        const __m128i w = Weights(coverage8, opacity1_);  // w0 .. w7
        // Pairs of weights as 32-bit elements, spread so 16-bit shuffles can triple each weight.
        const __m128i x = _mm_shuffle_epi32(w, _MM_SHUFFLE(1, 0, 0, 0));  // w0 w1 w0 w1 w0 w1 w2 w3
        const __m128i y = _mm_shuffle_epi32(w, _MM_SHUFFLE(2, 2, 1, 1));  // w2 w3 w2 w3 w4 w5 w4 w5
        const __m128i z = _mm_shuffle_epi32(w, _MM_SHUFFLE(3, 3, 3, 2));  // w4 w5 w6 w7 w6 w7 w6 w7
        const __m128i w0 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(1, 0, 0, 0)), _MM_SHUFFLE(2, 2, 1, 1));
        const __m128i w1 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(y, _MM_SHUFFLE(1, 1, 1, 0)), _MM_SHUFFLE(1, 0, 0, 0));
        const __m128i w2 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(z, _MM_SHUFFLE(2, 2, 1, 1)), _MM_SHUFFLE(1, 1, 1, 0));
        return SOut{{BlendEightBytes(dst, colour_[0], w0), BlendEightBytes(dst + 8, colour_[1], w1),
                     BlendEightBytes(dst + 16, colour_[2], w2)}};
    }

    static void Store(uint8_t* dst, const SOut& out) {
        for (int k = 0; k < 3; ++k) _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 8 * k), out.Bytes[k]);
    }

    static Group Load(const uint8_t* coverage) {
        Group g;
        std::memcpy(&g, coverage, sizeof g);
        return g;
    }

private:
    __m128i opacity1_;
    __m128i colour_[3];
    bool solid_;
    SOut solidBytes_;
};

// Four 32-bit pixels at once; the fourth byte of each gets the weight 256, which keeps it.
class CBlend32x4 {
public:
    using Group = uint32_t;
    using SOut = __m128i;

    explicit CBlend32x4(const SBlendColour& c)
        : colour_(_mm_setr_epi16(c.Blue, c.Green, c.Red, 0, c.Blue, c.Green, c.Red, 0)),
          opacity1_(_mm_set1_epi16(static_cast<short>(c.Opacity1))),
          keepFourth_(_mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0)),
          fourthWeight_(_mm_setr_epi16(0, 0, 0, 256, 0, 0, 0, 256)),
          solid_(c.Opacity1 == 256),
          solidBytes_(_mm_packus_epi16(colour_, colour_)),
          fourthBytes_(_mm_set1_epi32(static_cast<int>(0xFF000000u))) {}

    SOut Blend(const uint8_t* dst, Group coverage4) const {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        if (solid_ && coverage4 == ~Group{0})  // the colour itself, keeping each fourth byte
            return _mm_or_si128(_mm_and_si128(d, fourthBytes_), solidBytes_);
        const __m128i zero = _mm_setzero_si128();
        const __m128i w = Weights(coverage4, opacity1_);
        const __m128i pairs = _mm_unpacklo_epi16(w, w);                 // w0 w0 w1 w1 w2 w2 w3 w3
        const __m128i w01 = Fourth(_mm_unpacklo_epi32(pairs, pairs));  // w0 x4, w1 x4
        const __m128i w23 = Fourth(_mm_unpackhi_epi32(pairs, pairs));
        const __m128i lo = BlendLanes(_mm_unpacklo_epi8(d, zero), colour_, w01);
        const __m128i hi = BlendLanes(_mm_unpackhi_epi8(d, zero), colour_, w23);
        return _mm_packus_epi16(lo, hi);
    }

    static void Store(uint8_t* dst, const SOut& out) { _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out); }

    static Group Load(const uint8_t* coverage) {
        Group g;
        std::memcpy(&g, coverage, sizeof g);
        return g;
    }

private:
    __m128i Fourth(__m128i w) const { return _mm_or_si128(_mm_and_si128(w, keepFourth_), fourthWeight_); }

    __m128i colour_, opacity1_, keepFourth_, fourthWeight_;
    bool solid_;
    __m128i solidBytes_, fourthBytes_;
};

// One row. Glyph images are mostly empty, so each empty group of pixels costs one test. The
// pixels after the last whole group go through one more group that ends at the row's end, with
// the coverage of the pixels the last whole group does masked to 0 (which leaves them as they
// are); that group is stored first, so the last whole group's store wins where they overlap.
template <int BytesPerPixel, typename Kernel>
inline void BlendGroup(uint8_t* dst, typename Kernel::Group group, const Kernel& kernel) {
    if (group != 0) Kernel::Store(dst, kernel.Blend(dst, group));
}

// The last whole group at `last` and the masked group at `tail` that overlaps it: both read first,
// the tail stored first.
template <int BytesPerPixel, typename Kernel>
inline void BlendOverlappingGroups(uint8_t* last, typename Kernel::Group lastGroup, uint8_t* tail,
                                   typename Kernel::Group tailGroup, const Kernel& kernel) {
    if (tailGroup == 0 || lastGroup == 0) {
        BlendGroup<BytesPerPixel>(tail, tailGroup, kernel);
        BlendGroup<BytesPerPixel>(last, lastGroup, kernel);
        return;
    }
    const typename Kernel::SOut tailOut = kernel.Blend(tail, tailGroup);
    const typename Kernel::SOut lastOut = kernel.Blend(last, lastGroup);
    Kernel::Store(tail, tailOut);
    Kernel::Store(last, lastOut);
}

template <int PixelsPerGroup, int BytesPerPixel, typename Kernel>
inline void BlendRow(uint8_t* dst, const uint8_t* coverage, int count, const Kernel& kernel,
                     const SBlendColour& colour) {
    using Group = typename Kernel::Group;
    if (count < PixelsPerGroup) {
        for (int i = 0; i < count; ++i) BlendPixel(dst + BytesPerPixel * i, coverage[i], colour);
        return;
    }
    const int whole = count - count % PixelsPerGroup;
    const int last = whole - PixelsPerGroup;
    for (int i = 0; i < last; i += PixelsPerGroup)
        BlendGroup<BytesPerPixel>(dst + BytesPerPixel * i, Kernel::Load(coverage + i), kernel);
    const Group lastGroup = Kernel::Load(coverage + last);
    if (whole == count) {
        BlendGroup<BytesPerPixel>(dst + BytesPerPixel * last, lastGroup, kernel);
        return;
    }
    const int tail = count - PixelsPerGroup;
    const Group done = static_cast<Group>(~Group{0} << (8 * (whole - tail)));
    BlendOverlappingGroups<BytesPerPixel>(dst + BytesPerPixel * last, lastGroup, dst + BytesPerPixel * tail,
                                          Kernel::Load(coverage + tail) & done, kernel);
}
#endif

}  // namespace

void BlendRows24(const SBlendRows& rows, const SBlendColour& colour) {
#if defined(__SSE2__)
    const CBlend24x8 kernel(colour);
    for (int y = 0; y < rows.Height; ++y)
        BlendRow<8, 3>(rows.Dst + y * rows.DstStride, rows.Coverage + y * rows.CoverageStride, rows.Width, kernel,
                       colour);
#else
    for (int y = 0; y < rows.Height; ++y)
        for (int i = 0; i < rows.Width; ++i)
            BlendPixel(rows.Dst + y * rows.DstStride + 3 * i, rows.Coverage[y * rows.CoverageStride + i], colour);
#endif
}

void BlendRows32(const SBlendRows& rows, const SBlendColour& colour) {
#if defined(__SSE2__)
    const CBlend32x4 kernel(colour);
    for (int y = 0; y < rows.Height; ++y)
        BlendRow<4, 4>(rows.Dst + y * rows.DstStride, rows.Coverage + y * rows.CoverageStride, rows.Width, kernel,
                       colour);
#else
    for (int y = 0; y < rows.Height; ++y)
        for (int i = 0; i < rows.Width; ++i)
            BlendPixel(rows.Dst + y * rows.DstStride + 4 * i, rows.Coverage[y * rows.CoverageStride + i], colour);
#endif
}

}  // namespace bytebitmap
