// Where the memory game puts things: the card grids, the card size, the buttons and the large
// picture of a found word, in the graphics set of the run, and the pictures the game loads.
#pragma once

#include "platform/Geometry.h"

class CDisplay;

namespace memory {

inline constexpr const char* kCardBackPath = "Data/Intf/Spec/blkcard0.xji";

// Level 1, 2, 3 of the memory settings give 3, 6 or 10 pairs; any other level gives 0.
int PairsForLevel(int level);

// The size of a card's face, back and hit area: 62 x 84 in the 800x600 set, 70 x 95 otherwise.
plat::Size CardSize(const CDisplay& display);

// The screen places of the slots of a board: rows and columns, the first slot's corner and the
// step between neighbours, converted to the set with its offset added.
struct CardGrid {
    int Rows = 0;
    int Columns = 0;
    plat::Point Origin;
    plat::Point Step;

    bool Valid() const { return Rows > 0; }
    int Slots() const { return Rows * Columns; }
    // Slot s = row * Columns + column.
    plat::Point SlotPlace(int slot) const;
};

// The grid of 6, 12 or 20 cards; an invalid grid (no rows) for any other count.
CardGrid GridFor(int cards, const CDisplay& display);

// The corners of the help ("pomoc") and stop buttons.
plat::Point HelpButtonPlace(const CDisplay& display);
plat::Point StopButtonPlace(const CDisplay& display);

// The screen place of the large word picture's top-left corner (its size is the frame mask's).
plat::Point WordPictureCorner(const CDisplay& display);

// The full-screen background and the large picture's frame mask of the run's set.
const char* BackgroundPath(const CDisplay& display);
const char* PictureFramePath(const CDisplay& display);

}  // namespace memory
