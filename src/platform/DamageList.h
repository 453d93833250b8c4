// The parts of the screen that changed since the last present: a few rectangles, merged as they
// touch, so that only what changed is composed and uploaded.
#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace plat {

// The smallest rectangle holding both; an empty one counts as nothing.
Rect UnionRect(const Rect& a, const Rect& b);

class DamageList {
public:
    void Add(const Rect& r);
    bool Empty() const { return rects_.empty(); }
    const std::vector<Rect>& Rects() const { return rects_; }
    // Hands the rectangles over and starts anew.
    std::vector<Rect> Take();

private:
    // Past this many separate rectangles one bounding rectangle costs less than the bookkeeping.
    static constexpr size_t kMaxRects = 8;
    std::vector<Rect> rects_;
};

}  // namespace plat
