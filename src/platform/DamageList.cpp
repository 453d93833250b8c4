/*
 * Keeps the damaged rectangles apart by merging each new one with every rectangle it touches, and
 * falls back to one bounding rectangle past kMaxRects.
 */
#include "platform/DamageList.h"

namespace plat {

namespace {
bool Touch(const Rect& a, const Rect& b) {
    // Shared edges count as touching, so adjacent rectangles merge.
    return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}
}  // namespace

Rect UnionRect(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b.IsEmpty() ? Rect{} : b;
    if (b.IsEmpty()) return a;
    return Rect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom)};
}

void DamageList::Add(const Rect& r) {
    if (r.IsEmpty()) return;
    Rect merged = r;
    // A grown rectangle may now touch others it missed before: merge until none touches.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = rects_.begin(); it != rects_.end();) {
            if (Touch(*it, merged)) {
                merged = UnionRect(merged, *it);
                it = rects_.erase(it);
                grew = true;
            } else {
                ++it;
            }
        }
    }
    rects_.push_back(merged);
    // Past the cap all rectangles collapse into their bounding box, so the list never holds more
    // than kMaxRects.
    if (rects_.size() > kMaxRects) {
        Rect all;
        for (const Rect& x : rects_) all = UnionRect(all, x);
        rects_.assign(1, all);
    }
}

std::vector<Rect> DamageList::Take() {
    std::vector<Rect> out;
    // The swap leaves the list empty for the next damage.
    out.swap(rects_);
    return out;
}

}  // namespace plat
