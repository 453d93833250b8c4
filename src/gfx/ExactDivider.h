// Truncating division by a constant through a multiply and a shift, used where one denominator
// serves a whole picture. Exact for every numerator 0..maxNumerator: with m = floor(2^s / d) + 1
// and 2^s > maxNumerator * d, floor(n * m / 2^s) = floor(n / d) (the error term n * (m - 2^s/d)
// / 2^s stays below 1/d). When m or the product would not fit in 64 bits it divides plainly.
#pragma once

#include <bit>
#include <cstdint>

namespace gfx {

class ExactDivider {
public:
    ExactDivider(uint64_t divisor, uint64_t maxNumerator) : divisor_(divisor) {
        if (divisor == 0 || maxNumerator == 0) return;
        if (maxNumerator > UINT64_MAX / divisor) return;
        const int shift = std::bit_width(maxNumerator * divisor);  // 2^shift > maxNumerator * d
        if (shift > 63) return;
        const uint64_t multiplier = (uint64_t{1} << shift) / divisor + 1;
        if (maxNumerator > UINT64_MAX / multiplier) return;
        multiplier_ = multiplier;
        shift_ = shift;
    }

    bool UsesMultiply() const { return multiplier_ != 0; }
    uint64_t Multiplier() const { return multiplier_; }
    int Shift() const { return shift_; }

    uint64_t operator()(uint64_t n) const {
        return multiplier_ ? (n * multiplier_) >> shift_ : n / divisor_;
    }

private:
    uint64_t divisor_;
    uint64_t multiplier_ = 0;
    int shift_ = 0;
};

}  // namespace gfx
