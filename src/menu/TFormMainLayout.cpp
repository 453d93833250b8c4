/*
 * Computes every picture name, path and place of the menu from the display's graphics set. Each
 * place goes through Place, which adds the set's offsets, so the fixed pixel numbers and the
 * fractions of the set's width and height count from the set's top-left corner. Names and paths
 * choose the small or big set by their prefix.
 */
#include "menu/TFormMainLayout.h"

#include "app/CDisplay.h"

namespace {

struct TabRange {
    int top;
    int bottom;
};

// The tabs' click ranges in strip coordinates, tab 1 first. The gaps between them, such as 73 to
// 77 in the small set, belong to no tab.
constexpr std::array<TabRange, TFormMainLayout::kTabCount> kSmallTabs = {
    {{6, 72}, {78, 144}, {150, 216}, {222, 288}, {294, 360}, {366, 435}}};
constexpr std::array<TabRange, TFormMainLayout::kTabCount> kBigTabs = {
    {{12, 94}, {102, 184}, {192, 274}, {282, 364}, {372, 454}, {462, 570}}};

}  // namespace

TFormMainLayout::TFormMainLayout(const CDisplay& display)
    : small_(display.IsSmallSet()),
      w_(display.SetWidth),
      h_(display.SetHeight),
      x0_(display.OffsetX),
      y0_(display.OffsetY) {}

std::string TFormMainLayout::BackgroundPath() const {
    return small_ ? "Data/Intf/Spec/R2_Tm0.xji" : "Data/Intf/Spec/R3_Tm0.xji";
}

std::string TFormMainLayout::TabPicturePath(int tab) const {
    return std::string(small_ ? "Data/Intf/Spec/R2_Tm" : "Data/Intf/Spec/R3_Tm") + std::to_string(tab) + ".xji";
}

int TFormMainLayout::TabAt(int y) const {
    // Both bounds count as inside the range. In the big set, y = 94 still gives tab 1, while y =
    // 95 falls in a gap and gives 0.
    const auto& ranges = small_ ? kSmallTabs : kBigTabs;
    for (int tab = 1; tab <= kTabCount; ++tab) {
        const TabRange& r = ranges[tab - 1];
        if (y >= r.top && y <= r.bottom) return tab;
    }
    return 0;
}

// The first caption's left edge is the second's: both take the phoneme caption's width.
plat::Point TFormMainLayout::CaptionTasks(int phonemesWidth) const {
    // Subtracting the width puts the caption's right edge at half the set's width, 5 pixels
    // further right in the small set. With a width of 800 and a 200-pixel caption, the left edge
    // is 205 before the offset.
    return Place(w_ / 2 + (small_ ? 5 : 0) - phonemesWidth, h_ / 4);
}

plat::Point TFormMainLayout::CaptionPhonemes(int phonemesWidth) const {
    return Place(w_ / 2 + (small_ ? 5 : 0) - phonemesWidth, h_ / 2 - h_ / 16);
}

plat::Point TFormMainLayout::CaptionPositions(int positionsWidth) const {
    return Place(w_ / 2 + (small_ ? 5 : 0) - positionsWidth, h_ / 2 + h_ / 10);
}

TFormMainLayout::SCheck TFormMainLayout::Check(const char* name, int x, int y) const {
    return {std::string(small_ ? "s_" : "b_") + name, Place(x, y)};
}

std::array<TFormMainLayout::SCheck, 3> TFormMainLayout::LevelChecks() const {
    return {Check("malo", w_ / 5, h_ / 3), Check("srednio_g", w_ / 5 + w_ / 6, h_ / 3),
            Check("duzo_g", w_ / 5 + w_ / 3, h_ / 3)};
}

std::array<TFormMainLayout::SCheck, 4> TFormMainLayout::PhonemeChecks(int row) const {
    static constexpr const char* kPictures[3][4] = {
        {"S", "Z_g", "C_g", "DZ_g"},
        {"SZ", "ZZ_g", "CZ_g", "DZZ_g"},
        {"SS", "ZZZ_g", "CC_g", "DZZZ_g"},
    };
    // A row outside 0 to 2 falls back to row 2, so the table is never indexed past its end.
    const auto& names = kPictures[row >= 0 && row < 3 ? row : 2];
    return {Check(names[0], w_ / 3 - w_ / 8, h_ / 2), Check(names[1], w_ / 3, h_ / 2),
            Check(names[2], w_ / 3 + w_ / 8, h_ / 2), Check(names[3], w_ / 3 + w_ / 4, h_ / 2)};
}

std::array<TFormMainLayout::SCheck, 3> TFormMainLayout::RowChecks() const {
    // One pixel below the phoneme caption's line.
    const int y = h_ / 2 - h_ / 16 + 1;
    return {Check("szereg_S", small_ ? 256 : 328, y), Check("szereg_SZ", small_ ? 355 : 455, y),
            Check("szereg_SS", small_ ? 454 : 582, y)};
}

TFormMainLayout::SCheck TFormMainLayout::RecordSwitch() const {
    return Check("nagrywaj", small_ ? 410 : 525, h_ / 4);
}

std::array<TFormMainLayout::SCheck, 3> TFormMainLayout::PositionChecks() const {
    return {Check("naglos", w_ / 5, h_ - h_ / 3), Check("srodglos_g", w_ / 5 + w_ / 6, h_ - h_ / 3),
            Check("wyglos_g", w_ / 5 + w_ / 3, h_ - h_ / 3)};
}
