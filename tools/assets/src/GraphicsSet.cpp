/*
 * Both sets are function-local statics, built on the first call and then shared by reference.
 */
#include "GraphicsSet.h"

namespace assets {

const GraphicsSet& Set800() {
    static const GraphicsSet set{kSet800, 800, 600, "R2_", "_s", "s_", 1.0};
    return set;
}

const GraphicsSet& Set1024() {
    static const GraphicsSet set{kSet1024, 1024, 768, "R3_", "_b", "b_", 1.28};
    return set;
}

}  // namespace assets
