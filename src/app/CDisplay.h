// The display object: decides once, from the screen size at start-up, which graphics set the run
// uses and where the set's area lies on the screen, and converts design coordinates between sets.
#pragma once

#include <string>

#include "platform/Geometry.h"

namespace plat {
class Bitmap;
}

class CDisplay {
public:
    static constexpr int kMode800 = 2;   // the 800x600 graphics set
    static constexpr int kMode1024 = 4;  // the 1024x768 graphics set

    explicit CDisplay(plat::Size screen);

    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int Mode = kMode800;
    int OffsetX = 0;
    int OffsetY = 0;
    int SetWidth = 800;
    int SetHeight = 600;

    // A length or coordinate designed for the set with designMode, in the current set.
    int Convert(int designMode, int value) const;
    void ConvertPair(int designMode, int& x, int& y) const;
    // Makes the bitmap an all-black screen-sized background with the picture at the set's offset;
    // a missing or undecodable file leaves it black.
    void LoadBackground(plat::Bitmap& bitmap, const std::string& path) const;
    bool ScreenTooSmall() const;

    bool IsSmallSet() const { return Mode == kMode800; }
};

// The one display object of the run; start-up creates it from the screen size.
CDisplay& Display();
void SetDisplay(plat::Size screen);
