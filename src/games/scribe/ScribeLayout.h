// Where the scribe game puts things in the graphics set of the run: its pictures, the word
// picture's corner, the four buttons, the board and its rows.
#pragma once

#include "games/scribe/ScribeTasks.h"
#include "platform/Geometry.h"

class CDisplay;

namespace scribe {

const char* BackgroundPath(const CDisplay& display);
const char* FrameMaskPath(const CDisplay& display);
// The word picture's top-left corner on the screen (its size is the frame mask's).
plat::Point PictureCorner(const CDisplay& display);

enum class Button { Stop, Help, Next, Prev };
plat::Point ButtonPlace(const CDisplay& display, Button button);

// The board on the screen: the set's width from design line 505 to the bottom.
plat::Rect BoardRect(const CDisplay& display);
ScribeRows Rows(const CDisplay& display);

}  // namespace scribe
