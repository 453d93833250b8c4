/*
 * Turns places designed for the 1024x768 graphics set into screen places for the run's set. Each
 * design point goes through CDisplay::ConvertPair from kMode1024, and absolute places also get the
 * display's offset added. Card grids are looked up by card count in a small table. The steps
 * between slots are converted but get no offset, since they are distances, not places. The word
 * picture's corner and the picture paths are chosen per set rather than converted.
 */
#include "games/memory/MemoryLayout.h"

#include "app/CDisplay.h"

namespace memory {

namespace {

// One board in design coordinates: its card count, rows by columns, the first slot's corner and
// the step to the next slot.
struct GridDesign {
    int cards, rows, columns, originX, originY, stepX, stepY;
};

// Designed for the 1024x768 set.
constexpr GridDesign kGrids[] = {
    {6, 2, 3, 229, 210, 100, 128},
    {12, 3, 4, 199, 172, 90, 118},
    {20, 4, 5, 159, 120, 85, 110},
};

plat::Point Converted(const CDisplay& display, int x, int y) {
    display.ConvertPair(CDisplay::kMode1024, x, y);
    return plat::Point{x, y};
}

plat::Point OnScreen(const CDisplay& display, int designX, int designY) {
    const plat::Point p = Converted(display, designX, designY);
    return plat::Point{p.X + display.OffsetX, p.Y + display.OffsetY};
}

}  // namespace

// The board has twice as many cards as pairs: level 2 gives 6 pairs, 12 cards, and so the 3 by 4
// grid of the table.
int PairsForLevel(int level) {
    switch (level) {
        case 1: return 3;
        case 2: return 6;
        case 3: return 10;
        default: return 0;
    }
}

plat::Size CardSize(const CDisplay& display) {
    return display.IsSmallSet() ? plat::Size{62, 84} : plat::Size{70, 95};
}

plat::Point CardGrid::SlotPlace(int slot) const {
    // Slots fill row by row: with 4 columns, slot 6 is row 1, column 2, at Origin plus (2 x
    // Step.X, 1 x Step.Y).
    const int row = slot / Columns;
    const int column = slot % Columns;
    return plat::Point{Origin.X + column * Step.X, Origin.Y + row * Step.Y};
}

CardGrid GridFor(int cards, const CDisplay& display) {
    for (const GridDesign& g : kGrids) {
        if (g.cards != cards) continue;
        CardGrid grid;
        grid.Rows = g.rows;
        grid.Columns = g.columns;
        grid.Origin = OnScreen(display, g.originX, g.originY);
        grid.Step = Converted(display, g.stepX, g.stepY);
        return grid;
    }
    // A count missing from the table returns zero rows, which Valid reports as false.
    return CardGrid{};
}

plat::Point HelpButtonPlace(const CDisplay& display) { return OnScreen(display, 922, 588); }

plat::Point StopButtonPlace(const CDisplay& display) { return OnScreen(display, 926, 683); }

plat::Point WordPictureCorner(const CDisplay& display) {
    // Each set has its own design value here; converting one into the other would be off by one.
    const plat::Point corner = display.IsSmallSet() ? plat::Point{537, 134} : plat::Point{687, 171};
    return plat::Point{display.OffsetX + corner.X, display.OffsetY + corner.Y};
}

const char* BackgroundPath(const CDisplay& display) {
    return display.IsSmallSet() ? "Data/Intf/Spec/R2_Tmem2.xji" : "Data/Intf/Spec/R3_Tmem2.xji";
}

const char* PictureFramePath(const CDisplay& display) {
    return display.IsSmallSet() ? "Data/Intf/Spec/R2_memObrM.xji" : "Data/Intf/Spec/R3_memObrM.xji";
}

}  // namespace memory
