/*
 * Builds the bilinear and area tables of one axis with exact 64-bit integer arithmetic and turns
 * them into flat AxisTaps. The bilinear table maps each destination centre onto the source
 * centres, clamping at the ends. The area table gives the run of source pixels each destination
 * pixel covers, with partial weights at both ends. AddEntry appends each entry's start, count and
 * weights and keeps MaxCount and MaxWeight. ResampleSeparable reads MaxCount to choose the
 * bilinear pass.
 */
#include "gfx/ResampleTables.h"

#include <algorithm>

namespace gfx {

std::vector<BilinearEntry> BuildBilinearTable(int sourceSize, int destSize) {
    const int64_t s = sourceSize, d = destSize;
    std::vector<BilinearEntry> table(static_cast<size_t>(destSize));
    for (int64_t i = 0; i < d; ++i) {
        // Destination centre (i + 1/2) mapped onto source centres: (i + 1/2) * S / D - 1/2.
        const int64_t q = ((2 * i + 1) * s + d) / (2 * d);
        const int64_t g = q - 1;
        BilinearEntry& e = table[static_cast<size_t>(i)];
        // A destination centre before the first source centre takes source pixel 0 alone.
        if (g < 0) {
            e = BilinearEntry{0, 1, 0, 1};
        } else if (g == s - 1) {
            e = BilinearEntry{static_cast<int>(s - 2), 0, 1, 1};
        } else {
            // b / 2D is the fractional part of the position. In the S = 4, D = 2 example, b = 4 -
            // 2 = 2, so both weights are 2 out of 4.
            const int64_t b = (2 * i + 1) * s - (2 * g + 1) * d;
            e = BilinearEntry{static_cast<int>(g), 2 * d - b, b, 2 * d};
        }
    }
    return table;
}

std::vector<AreaEntry> BuildAreaTable(int sourceSize, int destSize) {
    const int64_t s = sourceSize, d = destSize;
    std::vector<AreaEntry> table(static_cast<size_t>(destSize));
    for (int64_t i = 0; i < d; ++i) {
        // first = floor(iS / D) and last = ceil((i + 1)S / D) - 1. The end weights are the covered
        // parts of those pixels, scaled by D. For example, S = 5, D = 2, i = 0 gives pixels 0..2
        // with weights 2, 2 and 1, which add up to 5 = S, the denominator.
        const int64_t first = i * s / d;
        const int64_t last = ((i + 1) * s - 1) / d;
        table[static_cast<size_t>(i)] = AreaEntry{static_cast<int>(first), (first + 1) * d - i * s,
                                                  static_cast<int>(last), (i + 1) * s - last * d};
    }
    return table;
}

namespace {

void Reserve(AxisTaps& taps, int entries, int weights) {
    taps.Start.reserve(static_cast<size_t>(entries));
    taps.Count.reserve(static_cast<size_t>(entries));
    taps.WeightAt.reserve(static_cast<size_t>(entries));
    taps.Weights.reserve(static_cast<size_t>(weights));
}

void AddEntry(AxisTaps& taps, int start, const uint32_t* weights, int count) {
    taps.Start.push_back(start);
    taps.Count.push_back(count);
    taps.WeightAt.push_back(static_cast<int>(taps.Weights.size()));
    taps.Weights.insert(taps.Weights.end(), weights, weights + count);
    taps.MaxCount = std::max(taps.MaxCount, count);
    for (int t = 0; t < count; ++t) taps.MaxWeight = std::max(taps.MaxWeight, weights[t]);
}

}  // namespace

AxisTaps BilinearTaps(int sourceSize, int destSize) {
    AxisTaps taps;
    taps.Denominator = 2 * static_cast<uint64_t>(destSize);
    Reserve(taps, destSize, 2 * destSize);
    for (const BilinearEntry& e : BuildBilinearTable(sourceSize, destSize)) {
        // Interior entries already have denominator 2D, so their scale is 1. Edge entries have
        // denominator 1 and are scaled by 2D.
        const int64_t scale = static_cast<int64_t>(taps.Denominator) / e.Denominator;
        const auto a = static_cast<uint32_t>(e.WeightA * scale);
        const auto b = static_cast<uint32_t>(e.WeightB * scale);
        // A zero weight contributes nothing: reading one pixel instead of two is the same sum.
        const uint32_t both[2] = {a, b};
        // For example, the entry {0, 1, 0, 1} becomes a single tap at pixel 0 with weight 2D.
        if (b == 0) AddEntry(taps, e.Index, &a, 1);
        else if (a == 0) AddEntry(taps, e.Index + 1, &b, 1);
        else AddEntry(taps, e.Index, both, 2);
    }
    return taps;
}

AxisTaps AreaTaps(int sourceSize, int destSize) {
    AxisTaps taps;
    taps.Denominator = static_cast<uint64_t>(sourceSize);
    Reserve(taps, destSize, sourceSize + 2 * destSize);
    std::vector<uint32_t> weights;
    for (const AreaEntry& e : BuildAreaTable(sourceSize, destSize)) {
        // Pixels strictly inside the run weigh D. The two ends are overwritten with the partial
        // weights afterwards.
        weights.assign(static_cast<size_t>(e.Last - e.First + 1), static_cast<uint32_t>(destSize));
        weights.front() = static_cast<uint32_t>(e.WeightFirst);
        weights.back() = static_cast<uint32_t>(e.WeightLast);
        AddEntry(taps, e.First, weights.data(), static_cast<int>(weights.size()));
    }
    return taps;
}

}  // namespace gfx
