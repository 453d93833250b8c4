// Where the odd-one-out game puts things and how large a game is: the card size and the gaps of
// a row, the row's centre and top, the five buttons, the background, and the cards and tasks of
// each level, in the graphics set of the run.
#pragma once

#include "platform/Geometry.h"

class CDisplay;

namespace oddoneout {

// Cards per task and tasks per game: level 1, 2, 3 give 4/5, 5/10, 6/15; any other level 4/2.
struct GameSize {
    int CardsPerTask = 4;
    int Tasks = 2;
};
GameSize SizeForLevel(int level);

// 70 x 95 in the 800x600 set, a third larger (93 x 126) in the 1024x768 set.
plat::Size CardSize(bool bigSet);
// The gap between neighbouring cards of a row of 4, 5 or 6; 0 for any other count.
int Gap(int cardsPerTask, bool bigSet);

// The row's centre x and top, and the buttons' corners, on the screen of the run.
plat::Point RowCentreTop(const CDisplay& display);
plat::Point StopButtonPlace(const CDisplay& display);
plat::Point HelpButtonPlace(const CDisplay& display);
plat::Point PreviousButtonPlace(const CDisplay& display);
plat::Point SayButtonPlace(const CDisplay& display);
plat::Point NextButtonPlace(const CDisplay& display);

const char* BackgroundPath(const CDisplay& display);

}  // namespace oddoneout
