/*
 * Computes every place from one scale, set width over 800, which is applied to both axes and then
 * shifted by the set's offset. With width 640, the picture box at design 200,40,400x300 becomes
 * x0+160, y0+32, 320x240.
 */
#include "games/say/SayLayout.h"

#include "app/CDisplay.h"

namespace {

plat::Rect Box(const SayLayout& l, int x, int y, int w, int h) {
    return plat::Rect::FromSize(l.x0 + l.K(x), l.y0 + l.K(y), l.K(w), l.K(h));
}

plat::Point At(const SayLayout& l, int x, int y) { return plat::Point{l.x0 + l.K(x), l.y0 + l.K(y)}; }

}  // namespace

SayLayout::SayLayout(const CDisplay& display)
    : x0(display.OffsetX), y0(display.OffsetY), width(display.SetWidth), height(display.SetHeight),
      small(display.IsSmallSet()) {
    counter = Box(*this, 14, 12, 126, 40);
    notice = Box(*this, 150, 0, 500, 19);
    picture = Box(*this, 200, 40, 400, 300);
    word = Box(*this, 160, 350, 480, 76);
    letters = At(*this, 665, 360);
    listen = At(*this, 28, 468);
    record = At(*this, 125, 468);
    playBack = At(*this, 222, 468);
    right = At(*this, 365, 462);
    nearly = At(*this, 465, 462);
    wrong = At(*this, 565, 462);
    stop = At(*this, 718, 506);
    captionGap = K(4);
    // The small set reads the R2_ background and the large set the R3_ one.
    background = std::string("Data/Intf/Spec/") + (small ? "R2_" : "R3_") + "Tpow.xji";
}
