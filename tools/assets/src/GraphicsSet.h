// The two graphics sets of the program: 800x600 ("R2_", "_s", "s_", face "comic21") and
// 1024x768 ("R3_", "_b", "b_", face "comic27"). Pictures of one set are drawn from the other's
// design scaled by 1.28 unless the layout gives its own numbers.
#pragma once

#include <cmath>
#include <string>

namespace assets {

enum SetMask : unsigned { kSet800 = 1, kSet1024 = 2, kBothSets = 3 };

struct GraphicsSet {
    SetMask Mask;
    int Width;
    int Height;
    std::string Prefix;       // background and frame files
    std::string Suffix;       // glyphs, captions, about pictures
    std::string CheckPrefix;  // check-button names
    double Scale;             // relative to the 800x600 design

    int S(double v800) const { return static_cast<int>(std::lround(v800 * Scale)); }
    bool Big() const { return Mask == kSet1024; }
    // A value taken from the layout of each set.
    template <typename T>
    T Pick(T small, T big) const {
        return Big() ? big : small;
    }
};

const GraphicsSet& Set800();
const GraphicsSet& Set1024();

}  // namespace assets
