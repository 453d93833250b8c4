/*
 * Resamples a 24-bit bitmap as a separable integer sum. For each destination row, the weighted
 * source rows are first summed into one accumulator buffer. Then, for each destination pixel, the
 * column taps are summed from that buffer and divided once. ResampleSeparable checks the sizes and
 * tries the AVX2 passes when SIMD is enabled. Otherwise it runs the portable pass with 32-bit or
 * 64-bit accumulators, chosen by the largest sum a channel can reach.
 */
#include "gfx/ResampleKernel.h"

#include <cstdint>
#include <vector>

#include "gfx/ExactDivider.h"
#include "gfx/ResampleAvx2.h"
#include "gfx/SimdDispatch.h"

namespace gfx {

namespace {

// acc[j] (+)= weight * row[j] over one source row.
template <typename Acc>
void AccumulateRow(Acc* acc, const uint8_t* row, int count, Acc weight, bool first) {
    // The first tap overwrites instead of adding, so the buffer needs no clearing between
    // destination rows.
    if (first) {
        for (int j = 0; j < count; ++j) acc[j] = weight * row[j];
    } else {
        for (int j = 0; j < count; ++j) acc[j] += weight * row[j];
    }
}

template <typename Acc>
void ResampleWith(plat::Bitmap& dest, const plat::Bitmap& src, const AxisTaps& columns,
                  const AxisTaps& rows) {
    const int dw = dest.Width(), dh = dest.Height();
    // Only the source columns some destination column reads (the table is monotonic).
    const int x0 = columns.Start.front();
    const int x1 = columns.Start.back() + columns.Count.back();
    const int span = 3 * (x1 - x0);
    std::vector<Acc> acc(static_cast<size_t>(span));
    const uint64_t denominator = columns.Denominator * rows.Denominator;
    // Built once per call from the common denominator and the largest channel sum, which is 255
    // times that denominator.
    const ExactDivider divide(denominator, 255 * denominator);

    for (int k = 0; k < dh; ++k) {
        const uint32_t* rw = rows.Weights.data() + rows.WeightAt[k];
        // The source row is offset by 3 * x0, so acc[0] holds column x0.
        for (int t = 0; t < rows.Count[k]; ++t)
            AccumulateRow<Acc>(acc.data(), src.ScanLine(rows.Start[k] + t) + 3 * x0, span,
                               static_cast<Acc>(rw[t]), t == 0);
        uint8_t* out = dest.ScanLine(k);
        for (int i = 0; i < dw; ++i) {
            const uint32_t* cw = columns.Weights.data() + columns.WeightAt[i];
            // Accumulated pixel of the first tap; each tap then steps 3 bytes.
            const Acc* a = acc.data() + 3 * (columns.Start[i] - x0);
            Acc b = 0, g = 0, r = 0;
            for (int t = 0; t < columns.Count[i]; ++t, a += 3) {
                b += cw[t] * a[0];
                g += cw[t] * a[1];
                r += cw[t] * a[2];
            }
            // Each sum is at most 255 times the denominator, so the truncated quotient fits in a
            // byte.
            out[3 * i] = static_cast<uint8_t>(divide(b));
            out[3 * i + 1] = static_cast<uint8_t>(divide(g));
            out[3 * i + 2] = static_cast<uint8_t>(divide(r));
        }
    }
}

}  // namespace

void ResampleSeparable(plat::Bitmap& dest, const plat::Bitmap& src, const AxisTaps& columns,
                       const AxisTaps& rows) {
    // On an empty destination or tables that do not match its size, dest is left untouched.
    if (dest.Empty() || columns.Size() != dest.Width() || rows.Size() != dest.Height()) return;
    if (SimdEnabled()) {
        const bool bilinear = columns.MaxCount <= 2 && rows.MaxCount <= 2;
        // If the bilinear pass declines, the general AVX2 pass is tried next, then the portable
        // pass.
        if (bilinear && ResampleBilinearAvx2(dest, src, columns, rows)) return;
        if (ResampleTapsAvx2(dest, src, columns, rows)) return;
    }
    // The largest sum is 255 times the common denominator (the weights of a pixel add up to it).
    const uint64_t denominator = columns.Denominator * rows.Denominator;
    // For example, bilinear tables with D = 2000 on both axes give a denominator of 4000 * 4000 =
    // 16e6. Times 255 that is 4.08e9, which still fits in 32 bits. With D = 2500 the product,
    // 6.375e9, does not, and the pass uses 64-bit accumulators.
    if (255 * denominator <= UINT32_MAX) ResampleWith<uint32_t>(dest, src, columns, rows);
    else ResampleWith<uint64_t>(dest, src, columns, rows);
}

}  // namespace gfx
