/*
 * Places the scribe game's screen items for the current graphics set, working from fixed design
 * coordinates. S scales a design value through the display's Convert from the 1024 mode; button
 * places and the board top go through it, while the picture corner takes a ready-made value per
 * set size. Screen positions add the display's offsets; the row values stay in board coordinates
 * and get no offset.
 */
#include "games/scribe/ScribeLayout.h"

#include "app/CDisplay.h"

namespace scribe {

namespace {
int S(const CDisplay& display, int design) { return display.Convert(CDisplay::kMode1024, design); }
}  // namespace

const char* BackgroundPath(const CDisplay& display) {
    return display.IsSmallSet() ? "Data/Intf/Spec/R2_Tpod3.xji" : "Data/Intf/Spec/R3_Tpod3.xji";
}

const char* FrameMaskPath(const CDisplay& display) {
    return display.IsSmallSet() ? "Data/Intf/Spec/R2_pod3ObrM.xji" : "Data/Intf/Spec/R3_pod3ObrM.xji";
}

plat::Point PictureCorner(const CDisplay& display) {
    // These corners are already per set, so they are not passed through S; only the offsets are
    // added.
    const plat::Point design = display.IsSmallSet() ? plat::Point{268, 32} : plat::Point{343, 40};
    return plat::Point{display.OffsetX + design.X, display.OffsetY + design.Y};
}

plat::Point ButtonPlace(const CDisplay& display, Button button) {
    plat::Point design;
    switch (button) {
        case Button::Stop: design = {926, 30}; break;
        case Button::Help: design = {922, 130}; break;
        case Button::Next: design = {922, 250}; break;
        case Button::Prev: design = {922, 350}; break;
    }
    // Both axes are scaled before the offsets are added.
    return plat::Point{display.OffsetX + S(display, design.X), display.OffsetY + S(display, design.Y)};
}

plat::Rect BoardRect(const CDisplay& display) {
    const int top = S(display, 505);
    // The height is SetHeight minus the scaled top, so the board runs to the bottom of the set.
    return plat::Rect::FromSize(display.OffsetX, display.OffsetY + top, display.SetWidth, display.SetHeight - top);
}

ScribeRows Rows(const CDisplay& display) {
    ScribeRows rows;
    rows.BoardWidth = display.SetWidth;
    // Board coordinates: no OffsetX or OffsetY here.
    rows.SlotRowY = S(display, 40);
    rows.BlockRowY = S(display, 180);
    rows.RowMargin = S(display, 40);
    return rows;
}

}  // namespace scribe
