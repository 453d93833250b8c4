/*
 * AVX2 versions of the separable resample: ResampleBilinearAvx2 for axes of at most two taps, and
 * ResampleTapsAvx2 for any taps. Each first checks that rows are back to back and that weights and
 * sums fit 32-bit lanes. It also checks that dividing by the product of both denominators can be a
 * multiply and a shift; if any check fails it returns false before writing anything. BilinearAvx2
 * interpolates each needed source row across into a 32-bit row, keeping two such rows, then blends
 * them down. TapsAvx2 plans once how each destination row sums its source rows, then per row sums
 * down and weighs windows across.
 */
#include "gfx/ResampleAvx2.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/ExactDivider.h"

#if defined(__x86_64__)
#include <immintrin.h>
// The target attribute compiles only the marked functions with AVX2 instructions, so the rest of
// the file needs no AVX2 build flag.
#define MOWIAKI_AVX2 __attribute__((target("avx2")))
#endif

namespace gfx {

#if defined(__x86_64__)

namespace {

// What both kernels need to know before they may run: the sums fit in 31 bits and the truncating
// division can be a 32 x 32 -> 64-bit multiply and a shift.
struct Division {
    bool usable = false;
    uint32_t multiplier = 0;
    int shift = 0;
};

// The divider is made exact for numerators up to 255 * denominator, a bound that must also fit a
// signed 32-bit lane, and its multiplier must fit the 32 bits _mm256_mul_epu32 reads. Example:
// denominators 256 and 256 give 65536, and bit_width(255 * 2^32) = 40 gives shift 40 and
// multiplier 2^24 + 1.
Division PlanDivision(const AxisTaps& columns, const AxisTaps& rows) {
    Division d;
    const uint64_t denominator = columns.Denominator * rows.Denominator;
    if (denominator == 0 || 255 * denominator > INT32_MAX) return d;
    const ExactDivider divider(denominator, 255 * denominator);
    if (!divider.UsesMultiply() || divider.Multiplier() > UINT32_MAX) return d;
    d.usable = true;
    d.multiplier = static_cast<uint32_t>(divider.Multiplier());
    d.shift = divider.Shift();
    return d;
}

// A stride of exactly three bytes per pixel means no row padding, so the picture is one block.
// SourceRow counts the bytes left below a row, and Down's 32-byte stores spill into the next row;
// both rely on this.
bool RowsAreContiguous(const plat::Bitmap& b) { return b.Stride() == 3 * b.Width(); }

// floor(n / d) in each 32-bit lane, n < 2^31.
MOWIAKI_AVX2 inline __m256i Divide8(__m256i n, __m256i multiplier, __m128i shift) {
    __m256i even = _mm256_mul_epu32(n, multiplier);
    __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(n, 32), multiplier);
    even = _mm256_srl_epi64(even, shift);
    odd = _mm256_srl_epi64(odd, shift);
    return _mm256_or_si256(even, _mm256_slli_epi64(odd, 32));
}

MOWIAKI_AVX2 inline __m128i Divide4(__m128i n, __m128i multiplier, __m128i shift) {
    __m128i even = _mm_mul_epu32(n, multiplier);
    __m128i odd = _mm_mul_epu32(_mm_srli_epi64(n, 32), multiplier);
    even = _mm_srl_epi64(even, shift);
    odd = _mm_srl_epi64(odd, shift);
    return _mm_or_si128(even, _mm_slli_epi64(odd, 32));
}

// The scalar tails use the same multiplier and shift as the vector lanes, so their bytes match the
// vector bytes exactly.
uint8_t DivideScalar(uint32_t n, const Division& d) {
    return static_cast<uint8_t>((static_cast<uint64_t>(n) * d.multiplier) >> d.shift);
}

// ---- Bilinear: each source row is interpolated across once, then pairs of those rows down ----

// One axis of the bilinear filter as index and two weights (the second pixel is index + 1).
struct Pairs {
    std::vector<int> index;
    std::vector<int32_t> a, b;
};

// A single tap on the last source pixel moves its index back one and puts its weight on the second
// pixel. For example, size 10, start 9, weight w gives index 8, a 0, b w, so index + 1 stays
// inside. Weights must fit int16 because _mm256_madd_epi16 multiplies signed 16-bit values.
bool ToPairs(const AxisTaps& taps, int sourceSize, Pairs& p) {
    const int n = taps.Size();
    p.index.resize(n);
    p.a.resize(n);
    p.b.resize(n);
    for (int i = 0; i < n; ++i) {
        const uint32_t* w = taps.Weights.data() + taps.WeightAt[i];
        int start = taps.Start[i];
        uint32_t a = w[0], b = taps.Count[i] == 2 ? w[1] : 0;
        if (taps.Count[i] == 1 && start > sourceSize - 2) {  // the last pixel alone
            start -= 1;
            b = a;
            a = 0;
        }
        if (a > INT16_MAX || b > INT16_MAX || start < 0 || start + 1 >= sourceSize) return false;
        p.index[i] = start;
        p.a[i] = static_cast<int32_t>(a);
        p.b[i] = static_cast<int32_t>(b);
    }
    return true;
}

class BilinearAvx2 {
public:
    BilinearAvx2(plat::Bitmap& dest, const plat::Bitmap& src, const Pairs& columns, const Pairs& rows,
                 const Division& division)
        : dest_(dest), src_(src), columns_(columns), rows_(rows), division_(division) {
        const int dw = dest.Width();
        weights_.resize(static_cast<size_t>(dw) * 4);
        for (int i = 0; i < dw; ++i) {
            // Each channel slot holds a in its low half and b in its high half, matching the
            // shuffled bytes p(x, c), p(x + 1, c). One _mm256_madd_epi16 then gives the weighted
            // pair, and the zero fourth slot makes its lane 0.
            const uint32_t pair = static_cast<uint32_t>(columns.a[i]) | static_cast<uint32_t>(columns.b[i]) << 16;
            weights_[4 * i] = weights_[4 * i + 1] = weights_[4 * i + 2] = pair;
            weights_[4 * i + 3] = 0;
        }
        // Two neighbouring destination pixels usually read source pixels close enough together
        // for one 16-byte load: a shuffle then takes each one's six bytes into its own lane.
        const int pairs = dw / 2;
        shuffles_.resize(static_cast<size_t>(pairs) * 32);
        sharedLoads_ = true;
        for (int p = 0; p < pairs; ++p) {
            // The second column's pixels lie step bytes after the first's, and its shuffle indices
            // are pairUp's plus step. The largest index, 5 + step, must stay inside the 16 loaded
            // bytes, so step, a multiple of 3, may be at most 9. One wider pair turns shared loads
            // off for the whole picture. Example: indices 5 and 7 give step 6 and bytes 6, 9, 7,
            // 10, 8, 11.
            const int step = 3 * (columns.index[2 * p + 1] - columns.index[2 * p]);
            if (step > 10) sharedLoads_ = false;
            static const int8_t pairUp[16] = {0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1};
            for (int b = 0; b < 16; ++b) {
                shuffles_[32 * p + b] = pairUp[b];
                shuffles_[32 * p + 16 + b] = static_cast<int8_t>(pairUp[b] < 0 ? -1 : pairUp[b] + step);
            }
        }
        // Loads reach up to 16 bytes past a row: fine inside the picture, not past its end.
        padded_.assign(static_cast<size_t>(src.Width()) * 3 + 16, 0);
        // The eight spare lanes take the two extra lanes of each 8-lane store and the fourth lane
        // of the odd-width tail.
        for (auto& row : across_) row.resize(static_cast<size_t>(dw) * 3 + 8);
    }

    MOWIAKI_AVX2 void Run() {
        // cached records which source rows across_[0] and across_[1] hold, so destination rows
        // that share source rows interpolate them once. Example for row indices 3, 3, 4, 6: row 0
        // computes 3 and 4, and row 1 reuses both. Row 2 swaps 4 to the top and computes 5, and
        // row 3 computes 6 and 7.
        int cached[2] = {-1, -1};
        for (int k = 0; k < dest_.Height(); ++k) {
            const int y = rows_.index[k];
            if (cached[0] != y) {
                if (cached[1] == y) {
                    std::swap(across_[0], across_[1]);
                    cached[0] = y;
                } else {
                    Across(y, across_[0].data());
                    cached[0] = y;
                }
                Across(y + 1, across_[1].data());
                cached[1] = y + 1;
            }
            Down(k);
        }
    }

private:
    // Returns the row itself when at least 16 picture bytes follow its end, otherwise a copy in
    // padded_. With width 2 (6-byte rows), even the second-last row is copied, because its 12
    // bytes left are fewer than 22.
    const uint8_t* SourceRow(int y) {
        const size_t rowBytes = static_cast<size_t>(src_.Width()) * 3;
        const size_t left = rowBytes * static_cast<size_t>(src_.Height() - y);
        if (left >= rowBytes + 16) return src_.ScanLine(y);
        std::memcpy(padded_.data(), src_.ScanLine(y), rowBytes);
        return padded_.data();
    }

    // out[3i + c] = a * p(x, c) + b * p(x + 1, c) for every destination column i.
    MOWIAKI_AVX2 void Across(int y, int32_t* out) {
        const uint8_t* row = SourceRow(y);
        const int dw = dest_.Width();
        // Byte c and byte c + 3 of an 8-byte load, as 16-bit pairs for one multiply-add.
        const __m256i pairUp = _mm256_setr_epi8(0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1,
                                                0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1);
        // After the multiply-add, each column's three sums sit in lanes 0 to 2 and 4 to 6, with
        // zeros in lanes 3 and 7. close moves the six sums to the front.
        const __m256i close = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
        const int* index = columns_.index.data();
        const uint32_t* weights = weights_.data();
        int i = 0;
        // One broadcast 16-byte load serves both columns of a pair, and each 128-bit half shuffles
        // its own column's six bytes out of it.
        if (sharedLoads_) {
            const int8_t* shuffles = shuffles_.data();
            for (; i + 2 <= dw; i += 2, shuffles += 32) {
                const __m256i p = _mm256_broadcastsi128_si256(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * index[i])));
                const __m256i v = _mm256_shuffle_epi8(p, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffles)));
                const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 4 * i));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 3 * i),
                                    _mm256_permutevar8x32_epi32(_mm256_madd_epi16(v, w), close));
            }
        }
        for (; i + 2 <= dw; i += 2) {
            const __m128i p0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 3 * index[i]));
            const __m128i p1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 3 * index[i + 1]));
            __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(p0), p1, 1);
            v = _mm256_shuffle_epi8(v, pairUp);
            const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 4 * i));
            // Two pixels of three channels side by side; the 2 lanes past them are overwritten next.
            const __m256i h = _mm256_permutevar8x32_epi32(_mm256_madd_epi16(v, w), close);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 3 * i), h);
        }
        // An odd width leaves one column. Its four lanes are stored, the fourth being 0, and land
        // inside the row's spare lanes.
        if (i < dw) {
            const __m128i p = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 3 * index[i]));
            const __m128i v = _mm_shuffle_epi8(p, _mm256_castsi256_si128(pairUp));
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * i), _mm_madd_epi16(v, w));
        }
    }

    // Destination row k from the two interpolated rows: (a * top + b * bottom) / denominator.
    MOWIAKI_AVX2 void Down(int k) {
        const int n = dest_.Width() * 3;
        const int32_t* top = across_[0].data();
        const int32_t* bottom = across_[1].data();
        const __m256i a = _mm256_set1_epi32(rows_.a[k]), b = _mm256_set1_epi32(rows_.b[k]);
        const __m256i multiplier = _mm256_set1_epi64x(division_.multiplier);
        const __m128i shift = _mm_cvtsi32_si128(division_.shift);
        // Packing three vectors of eight leaves their 4-byte groups as 0, 3, 6 | 1, 4, 7 by lane.
        const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
        uint8_t* out = dest_.ScanLine(k);
        // A 32-byte store writes 8 bytes past the 24 it fills: harmless below a row that is
        // written later, so only the picture's last row stops early.
        const int vectorEnd = k + 1 < dest_.Height() ? n : n - 8;
        int j = 0;
        for (; j + 24 <= vectorEnd; j += 24) {
            __m256i q[3];
            for (int u = 0; u < 3; ++u) {
                const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + j + 8 * u));
                const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + j + 8 * u));
                q[u] = Divide8(_mm256_add_epi32(_mm256_mullo_epi32(t, a), _mm256_mullo_epi32(d, b)), multiplier,
                               shift);
            }
            const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(q[0], q[1]), _mm256_packus_epi32(q[2], q[2]));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_permutevar8x32_epi32(bytes, order));
        }
        // The remaining bytes go one at a time through DivideScalar: fewer than 24 on most rows,
        // and fewer than 32 on the picture's last row.
        for (; j < n; ++j) {
            const uint32_t sum = static_cast<uint32_t>(top[j] * rows_.a[k] + bottom[j] * rows_.b[k]);
            out[j] = DivideScalar(sum, division_);
        }
    }

    plat::Bitmap& dest_;
    const plat::Bitmap& src_;
    const Pairs& columns_;
    const Pairs& rows_;
    Division division_;
    std::vector<uint32_t> weights_;
    std::vector<int8_t> shuffles_;
    bool sharedLoads_ = false;
    std::vector<uint8_t> padded_;
    std::vector<int32_t> across_[2];
};

// ---- Any taps: the source rows of a destination row are summed down, then across ----

// How one destination row sums its source rows. Rows whose weighted bytes stay below 2^16
// together are multiplied and added in 16 bits; the rest go in runs of equal weight (an area
// row's middle rows), added up in 16 bits (at most 257 rows of 255) and weighed in 32.
struct RowPlan {
    static constexpr int kMaxSmall = 4;
    int smallCount = 0;
    int smallRow[kMaxSmall] = {};
    int16_t smallWeight[kMaxSmall] = {};
    int bigBegin = 0;  // into TapsAvx2::bigRuns_
    int bigEnd = 0;
};

// A run of count consecutive source rows from start, all weighed by weight. Each run belongs to
// the single plan whose bigBegin..bigEnd range holds it.
struct BigRun {
    int start;
    int count;
    int32_t weight;
};

// The constructor builds every plan. Run then handles each destination row as Down into down_
// followed by Across into the row, so down_ is reused row after row.
class TapsAvx2 {
public:
    TapsAvx2(plat::Bitmap& dest, const plat::Bitmap& src, const AxisTaps& columns, const AxisTaps& rows,
             const Division& division)
        : dest_(dest), src_(src), division_(division) {
        PlanRows(rows);
        PlanColumns(columns);
    }

    MOWIAKI_AVX2 void Run() {
        for (int k = 0; k < dest_.Height(); ++k) {
            Down(k);
            Across(k);
        }
    }

private:
    void PlanRows(const AxisTaps& rows) {
        plans_.resize(static_cast<size_t>(rows.Size()));
        for (int k = 0; k < rows.Size(); ++k) {
            RowPlan& plan = plans_[k];
            plan.bigBegin = static_cast<int>(bigRuns_.size());
            uint32_t smallSum = 0;
            for (int t = 0; t < rows.Count[k]; ++t) {
                const uint32_t w = rows.Weights[rows.WeightAt[k] + t];
                const int y = rows.Start[k] + t;
                if (w == 0) continue;
                // A row joins the 16-bit group while 255 times the group's weights stays within
                // 65535. Weights 128 and 128 give 255 * 256 = 65280 and fit, but a third weight of
                // 2 or more would not.
                if (plan.smallCount < RowPlan::kMaxSmall && 255 * (smallSum + w) <= UINT16_MAX) {
                    plan.smallRow[plan.smallCount] = y;
                    plan.smallWeight[plan.smallCount++] = static_cast<int16_t>(w);
                    smallSum += w;
                } else if (static_cast<int>(bigRuns_.size()) > plan.bigBegin && bigRuns_.back().weight == static_cast<int32_t>(w) &&
                           bigRuns_.back().start + bigRuns_.back().count == y && bigRuns_.back().count < 257) {
                    ++bigRuns_.back().count;
                } else {
                    bigRuns_.push_back(BigRun{y, 1, static_cast<int32_t>(w)});
                }
            }
            plan.bigEnd = static_cast<int>(bigRuns_.size());
        }
    }

    // Every destination column reads a window of the same number of source pixels (the widest
    // entry's), with zero weights past its own taps, so the loop across has no varying counts.
    // Columns go in pairs, one per half of a 256-bit register.
    void PlanColumns(const AxisTaps& columns) {
        // x0_ is the first entry's start and span_ reaches the last entry's end, so down_ holds
        // source columns x0_ to x0_ + span_ - 1.
        x0_ = columns.Start.front();
        span_ = columns.Start.back() + columns.Count.back() - x0_;
        window_ = columns.MaxCount;
        const int dw = columns.Size(), pairs = (dw + 1) / 2;
        windowStart_.resize(static_cast<size_t>(pairs) * 2);
        windowWeights_.assign(static_cast<size_t>(pairs) * window_ * 8, 0);
        for (int i = 0; i < pairs * 2; ++i) {
            const int column = std::min(i, dw - 1);  // an odd width repeats its last column
            windowStart_[i] = 3 * (columns.Start[column] - x0_);
            for (int t = 0; t < columns.Count[column]; ++t) {
                const int32_t w = static_cast<int32_t>(columns.Weights[columns.WeightAt[column] + t]);
                // These are the weights for pair i / 2 at tap t: lanes 0 to 3 belong to the even
                // column and 4 to 7 to the odd one. Each fourth lane multiplies the next pixel's
                // first byte, a result Across never stores.
                for (int c = 0; c < 4; ++c) windowWeights_[(static_cast<size_t>(i / 2) * window_ + t) * 8 + (i % 2) * 4 + c] = w;
            }
        }
        // Down writes only the first span_ * 3 entries, so the rest stay zero. Windows and
        // fourth-lane loads that reach past the span therefore read zeros.
        down_.assign(static_cast<size_t>(span_ + window_) * 3 + 8, 0);
    }

    // down_[j] = sum over the row taps of weight * source byte j (from column x0).
    MOWIAKI_AVX2 void Down(int k) {
        const RowPlan& plan = plans_[k];
        const int n = span_ * 3;
        const ptrdiff_t stride = src_.Stride();
        // origin is row 0 at column x0_, and each row tap adds its row times stride. Since j + 16
        // never passes n, only bytes within the span of any row are read.
        const uint8_t* origin = src_.ScanLine(0) + 3 * x0_;
        int32_t* out = down_.data();
        int j = 0;
        for (; j + 16 <= n; j += 16) {
            __m256i small = _mm256_setzero_si256();
            for (int t = 0; t < plan.smallCount; ++t) {
                const __m256i v = _mm256_cvtepu8_epi16(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(origin + plan.smallRow[t] * stride + j)));
                small = _mm256_add_epi16(small, _mm256_mullo_epi16(v, _mm256_set1_epi16(plan.smallWeight[t])));
            }
            // The 16-bit group is widened to 32 bits before the runs are added: lo holds bytes j
            // to j + 7, and hi holds bytes j + 8 to j + 15.
            __m256i lo = _mm256_cvtepu16_epi32(_mm256_castsi256_si128(small));
            __m256i hi = _mm256_cvtepu16_epi32(_mm256_extracti128_si256(small, 1));
            for (int b = plan.bigBegin; b < plan.bigEnd; ++b) {
                const BigRun& r = bigRuns_[b];
                const uint8_t* p = origin + r.start * stride + j;
                __m256i sum = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
                // A run's rows are added as bytes in 16 bits and weighed once, so each run costs
                // one 32-bit multiply instead of one per row.
                for (int t = 1; t < r.count; ++t) {
                    p += stride;
                    sum = _mm256_add_epi16(sum, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
                }
                const __m256i w = _mm256_set1_epi32(r.weight);
                lo = _mm256_add_epi32(lo, _mm256_mullo_epi32(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(sum)), w));
                hi = _mm256_add_epi32(hi, _mm256_mullo_epi32(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(sum, 1)), w));
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), lo);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j + 8), hi);
        }
        for (; j < n; ++j) {
            int32_t sum = 0;
            for (int t = 0; t < plan.smallCount; ++t) sum += plan.smallWeight[t] * origin[plan.smallRow[t] * stride + j];
            for (int b = plan.bigBegin; b < plan.bigEnd; ++b)
                for (int t = 0; t < bigRuns_[b].count; ++t)
                    sum += bigRuns_[b].weight * origin[(bigRuns_[b].start + t) * stride + j];
            out[j] = sum;
        }
    }

    MOWIAKI_AVX2 void Across(int k) {
        const int dw = dest_.Width();
        const __m256i multiplier = _mm256_set1_epi64x(division_.multiplier);
        const __m128i shift = _mm_cvtsi32_si128(division_.shift);
        const int32_t* down = down_.data();
        const int32_t* weights = windowWeights_.data();
        uint8_t* out = dest_.ScanLine(k);
        for (int i = 0; i < dw; i += 2, weights += 8 * window_) {
            const int32_t* left = down + windowStart_[i];
            const int32_t* right = down + windowStart_[i + 1];
            __m256i acc = _mm256_setzero_si256();
            for (int t = 0; t < window_; ++t) {
                // _mm256_loadu2_m128i puts the left column's four values at tap t in the low half
                // and the right column's in the high half. Each half meets its own column's lanes
                // of windowWeights_.
                const __m256i v = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(right + 3 * t),
                                                      reinterpret_cast<const __m128i*>(left + 3 * t));
                acc = _mm256_add_epi32(acc, _mm256_mullo_epi32(v, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 8 * t))));
            }
            const __m256i q = Divide8(acc, multiplier, shift);
            // Packing keeps each half's quotients in its own 128-bit lane, so the left column's
            // bytes start at byte 0 and the right column's at byte 16. Four bytes are taken from
            // each, and three are written.
            const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(q, q), q);
            const uint32_t first = static_cast<uint32_t>(_mm256_cvtsi256_si32(bytes));
            const uint32_t second = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm256_extracti128_si256(bytes, 1)));
            std::memcpy(out + 3 * i, &first, 3);
            // The repeated last column of an odd width is computed but not stored.
            if (i + 1 < dw) std::memcpy(out + 3 * i + 3, &second, 3);
        }
    }

    plat::Bitmap& dest_;
    const plat::Bitmap& src_;
    Division division_;
    std::vector<RowPlan> plans_;
    std::vector<BigRun> bigRuns_;
    int x0_ = 0;
    int span_ = 0;
    int window_ = 0;
    std::vector<int> windowStart_;
    std::vector<int32_t> windowWeights_;
    std::vector<int32_t> down_;
};

}  // namespace

bool ResampleBilinearAvx2(plat::Bitmap& dest, const plat::Bitmap& src, const AxisTaps& columns,
                          const AxisTaps& rows) {
    // Each Pairs entry holds only index and index + 1, so no axis may have more than two taps.
    // Contiguous rows are needed by SourceRow and by Down's spilling stores.
    if (columns.MaxCount > 2 || rows.MaxCount > 2 || !RowsAreContiguous(src) || !RowsAreContiguous(dest))
        return false;
    const Division division = PlanDivision(columns, rows);
    if (!division.usable) return false;
    Pairs x, y;
    if (!ToPairs(columns, src.Width(), x) || !ToPairs(rows, src.Height(), y)) return false;
    BilinearAvx2(dest, src, x, y, division).Run();
    return true;
}

bool ResampleTapsAvx2(plat::Bitmap& dest, const plat::Bitmap& src, const AxisTaps& columns,
                      const AxisTaps& rows) {
    if (!RowsAreContiguous(src) || !RowsAreContiguous(dest)) return false;
    // The plans cast each weight to int32, so larger weights are refused here.
    if (columns.MaxWeight > INT32_MAX || rows.MaxWeight > INT32_MAX) return false;
    const Division division = PlanDivision(columns, rows);
    if (!division.usable) return false;
    TapsAvx2(dest, src, columns, rows, division).Run();
    return true;
}

#else

// Without x86-64, both functions report that they wrote nothing.
bool ResampleBilinearAvx2(plat::Bitmap&, const plat::Bitmap&, const AxisTaps&, const AxisTaps&) { return false; }
bool ResampleTapsAvx2(plat::Bitmap&, const plat::Bitmap&, const AxisTaps&, const AxisTaps&) { return false; }

#endif

}  // namespace gfx
