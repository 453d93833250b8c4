// Where the main menu puts its pictures and controls in the graphics set of the run: the tab
// strip and its click ranges, the captions, the push buttons and the ten check buttons. Every
// place is already on the screen (the set's offsets added).
#pragma once

#include <array>
#include <string>

#include "platform/Geometry.h"

class CDisplay;

class TFormMainLayout {
public:
    static constexpr int kTabCount = 6;
    // The tab of "Powiedz"; the recordings' tab is the last.
    static constexpr int kPowiedzTab = 5;

    struct SButton {
        const char* picture;
        plat::Point place;
    };
    struct SCheck {
        std::string picture;  // with the set's prefix: "s_malo" or "b_malo"
        plat::Point place;
    };

    explicit TFormMainLayout(const CDisplay& display);

    bool SmallSet() const { return small_; }

    // Background and the six tab pictures of the set.
    std::string BackgroundPath() const;
    std::string TabPicturePath(int tab) const;  // tab 1 to 6

    plat::Point TabStrip() const { return Place(small_ ? 551 : 705, small_ ? 74 : 95); }
    // The tab whose range holds y (strip coordinates, bounds inclusive), or 0 for gaps and outside.
    int TabAt(int y) const;

    // Caption pictures, and their places given the widths of the pictures.
    std::string CaptionTasksPicture() const { return small_ ? "nap_ilzadan_s" : "nap_ilzadan_b"; }
    std::string CaptionPositionsPicture() const { return small_ ? "nap_pozycja_s" : "nap_pozycja_b"; }
    std::string CaptionPhonemesPicture() const { return small_ ? "nap_gloski_s" : "nap_gloski_b"; }
    plat::Point CaptionTasks(int phonemesWidth) const;
    plat::Point CaptionPhonemes(int phonemesWidth) const;
    plat::Point CaptionPositions(int positionsWidth) const;

    // The push buttons (the same pictures in both sets).
    SButton About() const { return {"oprogramie", Place(w_ / 2 - 155, h_ - h_ / 7)}; }
    SButton Exit() const { return {"wyjdz", Place(w_ / 2 - 55, h_ - h_ / 7)}; }
    SButton Start() const { return {"start", Place(w_ / 2 + 35, h_ - h_ / 7)}; }
    // Left of the about button, in the same row with the same gap: right of the start button the
    // tab strip reaches down into the row.
    SButton Worksheet() const { return {"karty", Place(w_ / 2 - 255, h_ - h_ / 7)}; }
    SButton Record() const { return {"rrec", Place(w_ / 2 - 15, h_ * 10 / 14)}; }
    SButton Play() const { return {"rodtworz", Place(w_ / 2 - 95, h_ * 10 / 14)}; }
    SButton RecStop() const { return {"rstop", Place(w_ / 2 - 55, h_ * 10 / 14)}; }
    SButton Up() const { return {"up", Place(240, h_ / 70 * 22 - 32)}; }
    SButton Down() const { return {"down", Place(240, h_ / 70 * 22 + 256)}; }

    // The check buttons, each group in table order: amount (3), phonemes (4) of a row (0 the S
    // row, 1 the SZ row, 2 the Ś row), positions (3), and the three rows, which stand on the line
    // of the phoneme caption, right of its word, and end where the phoneme buttons end (the tab
    // strip lies over the rest of the page).
    std::array<SCheck, 3> LevelChecks() const;
    std::array<SCheck, 4> PhonemeChecks(int row = 2) const;
    std::array<SCheck, 3> PositionChecks() const;
    std::array<SCheck, 3> RowChecks() const;
    // "Powiedz" alone: whether the child's attempts are recorded, on the line of the amount's
    // caption, right of its words.
    SCheck RecordSwitch() const;

    // Whose session it is: the child button, with the name right of it, in the top-left corner.
    plat::Point ChildLine() const { return Place(small_ ? 16 : 24, small_ ? 12 : 16); }

    // The please-wait sprite pair, over black then over white.
    static constexpr const char* kPleaseWaitOverBlack = "Data/Intf/Spec/mKom_pc_B.xji";
    static constexpr const char* kPleaseWaitOverWhite = "Data/Intf/Spec/mKom_pc_W.xji";

private:
    plat::Point Place(int x, int y) const { return {x0_ + x, y0_ + y}; }
    SCheck Check(const char* name, int x, int y) const;

    bool small_;
    int w_;
    int h_;
    int x0_;
    int y0_;
};
