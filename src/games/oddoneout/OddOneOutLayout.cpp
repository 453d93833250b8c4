/*
 * Holds the odd-one-out game's sizes and screen places. The level gives cards and tasks, and the
 * graphics set gives card size and gaps. Fixed points are written in the coordinates of a design
 * mode (800x600 for the row, stop and help; 1024x768 for previous, say and next), converted to the
 * run's mode and then shifted by the display's offset.
 */
#include "games/oddoneout/OddOneOutLayout.h"

#include "app/CDisplay.h"

namespace oddoneout {

namespace {

// ConvertPair rescales x and y from the design mode; the display's offsets are then added.
plat::Point OnScreen(const CDisplay& display, int designMode, int x, int y) {
    display.ConvertPair(designMode, x, y);
    return plat::Point{x + display.OffsetX, y + display.OffsetY};
}

}  // namespace

GameSize SizeForLevel(int level) {
    switch (level) {
        case 1: return {4, 5};
        case 2: return {5, 10};
        case 3: return {6, 15};
        default: return {4, 2};
    }
}

plat::Size CardSize(bool bigSet) {
    constexpr int kWidth = 70, kHeight = 95;
    return bigSet ? plat::Size{kWidth + kWidth / 3, kHeight + kHeight / 3} : plat::Size{kWidth, kHeight};
}

// Smaller rows get wider gaps; six cards always use 8 pixels, in either set.
int Gap(int cardsPerTask, bool bigSet) {
    switch (cardsPerTask) {
        case 4: return bigSet ? 40 : 25;
        case 5: return bigSet ? 24 : 20;
        case 6: return 8;
        default: return 0;
    }
}

plat::Point RowCentreTop(const CDisplay& display) { return OnScreen(display, CDisplay::kMode800, 343, 155); }
plat::Point StopButtonPlace(const CDisplay& display) { return OnScreen(display, CDisplay::kMode800, 720, 525); }
plat::Point HelpButtonPlace(const CDisplay& display) { return OnScreen(display, CDisplay::kMode800, 720, 450); }
plat::Point PreviousButtonPlace(const CDisplay& display) { return OnScreen(display, CDisplay::kMode1024, 300, 381); }
plat::Point SayButtonPlace(const CDisplay& display) { return OnScreen(display, CDisplay::kMode1024, 402, 381); }
plat::Point NextButtonPlace(const CDisplay& display) { return OnScreen(display, CDisplay::kMode1024, 504, 381); }

const char* BackgroundPath(const CDisplay& display) {
    return display.IsSmallSet() ? "Data/Intf/Spec/R2_Tcnp.xji" : "Data/Intf/Spec/R3_Tcnp.xji";
}

}  // namespace oddoneout
