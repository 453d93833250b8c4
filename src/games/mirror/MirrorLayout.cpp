/*
 * Computes the mirror screen's rectangles and sprite paths from the display. Each 800x600 design
 * coordinate is scaled by K and shifted by the set's offset, and the small flag picks the R2_ or
 * R3_ file prefix.
 */
#include "games/mirror/MirrorLayout.h"

#include "app/CDisplay.h"

namespace {

// Example for a set 640 wide: K(660) = 660 * 640 / 800 = 528.
plat::Rect Box(const MirrorLayout& l, int x, int y, int w, int h) {
    return plat::Rect::FromSize(l.x0 + l.K(x), l.y0 + l.K(y), l.K(w), l.K(h));
}

}  // namespace

MirrorLayout::MirrorLayout(const CDisplay& display)
    : x0(display.OffsetX), y0(display.OffsetY), width(display.SetWidth), height(display.SetHeight),
      small(display.IsSmallSet()) {
    bar = Box(*this, 70, 96, 660, 96);
    verdict = Box(*this, 180, 196, 460, 96);
    smiley = plat::Point{x0 + K(566), y0 + K(210)};
    track = Box(*this, 40, 210, 130, 370);
    score = Box(*this, 230, 300, 300, 200);
    // Three target boxes, each 54 wide and spaced every 62 design units, at x 560, 622 and 684.
    for (int i = 0; i < 3; ++i) targets[i] = Box(*this, 560 + i * 62, 328, 54, 48);
    wzorzecButton = Box(*this, 560, 392, 178, 38);
    wzorzecStatus = Box(*this, 560, 436, 180, 60);
    help = Box(*this, 230, 508, 460, 80);
    stop = plat::Point{x0 + K(718), y0 + K(506)};
    const std::string prefix = std::string("Data/Intf/Spec/") + (small ? "R2_" : "R3_");
    background = prefix + "Tlus.xji";
    balloonBlack = prefix + "lusBalB.xji";
    balloonWhite = prefix + "lusBalW.xji";
    smileyBlack = prefix + "lusUsmB.xji";
    smileyWhite = prefix + "lusUsmW.xji";
}

// Example for a bar 528 wide starting at 56: left = 56 + 88 = 144 and step = 176. Position 1 then
// maps to 320 and position 2 to 496, and adding 0.5 before the cast rounds these positive values.
int MirrorLayout::BarX(double position) const {
    // The three places stand at a sixth, a half and five sixths of the bar.
    const double left = bar.Left + bar.Width() / 6.0;
    const double step = bar.Width() / 3.0;
    return static_cast<int>(left + position * step + 0.5);
}
