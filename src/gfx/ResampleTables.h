// The per-column and per-row tables of the two resampling filters, in the form the algorithm
// describes them, and their conversion to the weighted taps that the pixel pass runs on.
#pragma once

#include <cstdint>
#include <vector>

namespace gfx {

// Bilinear entry: destination value = (A * p(index) + B * p(index + 1)) / denominator.
struct BilinearEntry {
    int Index = 0;
    int64_t WeightA = 0;
    int64_t WeightB = 0;
    int64_t Denominator = 1;
    bool operator==(const BilinearEntry&) const = default;
};

// Area entry: source pixels First..Last; the ones strictly between weigh D, the ends as given.
struct AreaEntry {
    int First = 0;
    int64_t WeightFirst = 0;
    int Last = 0;
    int64_t WeightLast = 0;
    bool operator==(const AreaEntry&) const = default;
};

// One entry per destination index, mapping D destination pixels onto S source pixels.
std::vector<BilinearEntry> BuildBilinearTable(int sourceSize, int destSize);  // S >= 2, D >= 1
std::vector<AreaEntry> BuildAreaTable(int sourceSize, int destSize);          // 1 <= D < S

// The taps of one axis with one common denominator. Every entry reads Count consecutive source
// pixels from Start; its weights lie at Weights[WeightAt[i]..]. A common denominator lets the pixel
// pass divide by one constant: the bilinear edge entries (denominator 1) are scaled up to 2D,
// which leaves every truncated quotient unchanged.
struct AxisTaps {
    std::vector<int> Start;
    std::vector<int> Count;
    std::vector<int> WeightAt;
    std::vector<uint32_t> Weights;
    uint64_t Denominator = 1;
    int MaxCount = 0;
    uint32_t MaxWeight = 0;

    int Size() const { return static_cast<int>(Start.size()); }
};

AxisTaps BilinearTaps(int sourceSize, int destSize);
AxisTaps AreaTaps(int sourceSize, int destSize);

}  // namespace gfx
