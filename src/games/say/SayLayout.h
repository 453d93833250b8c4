// Where the parts of a "Powiedz" card lie on the screen in either graphics set: the 800x600
// design's places scaled to the set and moved by its offset. Buttons keep their pictures' size.
#pragma once

#include <string>

#include "platform/Geometry.h"

class CDisplay;

struct SayLayout {
    explicit SayLayout(const CDisplay& display);

    // Design units (800x600) to set pixels.
    int K(int design) const { return design * width / 800; }

    int x0, y0, width, height;
    bool small;
    plat::Rect counter;  // "3 / 10"
    plat::Rect notice;   // why scores are not saved, above the card
    plat::Rect picture;  // the word's large picture
    plat::Rect word;     // the word in letters
    plat::Point letters;  // the button that hides and shows them
    // The buttons' top-left corners: listen, record, play back; right, nearly, wrong; stop.
    plat::Point listen, record, playBack;
    plat::Point right, nearly, wrong;
    plat::Point stop;
    int captionGap;  // from a button's bottom to its caption's top
    std::string background;
};
