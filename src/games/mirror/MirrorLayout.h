// Where the mirror's parts lie on the screen in either graphics set: the 800x600 design's places
// scaled to the set and moved by its offset.
#pragma once

#include <string>

#include "platform/Geometry.h"
#include "sibilant/SibilantTargets.h"

class CDisplay;

struct MirrorLayout {
    explicit MirrorLayout(const CDisplay& display);

    // Design units (800x600) to set pixels.
    int K(int design) const { return design * width / 800; }
    // The needle's place on the bar for a position 0 (SZ) .. 2 (S).
    int BarX(double position) const;

    int x0, y0, width, height;
    bool small;
    plat::Rect bar;          // the scale from SZ to S, with the needle and the target
    plat::Rect verdict;      // the sound's name and how like the target it is
    plat::Point smiley;      // the smiley's top-left corner
    plat::Rect track;        // the balloon's way up to the time to beat
    plat::Rect score;        // the hold's time, the time to beat, the best hold, the counts
    plat::Rect targets[3];   // the buttons that choose the sound, in the order SZ, Ś, S
    plat::Rect wzorzecButton;
    plat::Rect wzorzecStatus;
    plat::Rect help;
    plat::Point stop;
    std::string background;
    std::string balloonBlack, balloonWhite, smileyBlack, smileyWhite;
};
