/*
 * Quadratic braking: the distance left is k times the remaining steps squared, so steps shrink
 * near the target.
 */
#include "games/scribe/CHamowanie.h"

void CHamowanie::Start(float start, float target, int n) {
    if (n <= 0) n = 1;
    n_ = n;
    remaining_ = n;
    target_ = target;
    k_ = (target - start) / static_cast<float>(n * n);
}

float CHamowanie::Next() {
    if (remaining_ <= 1) return target_;
    --remaining_;
    // Start 0, target 100, n 10: k is 1, and the calls return 19, 36, 51 … 96, 99, then 100.
    return target_ - k_ * static_cast<float>(remaining_ * remaining_);
}
