/*
 * Checks TFormMainLayout against the menu's designed places. For screens of several sizes it
 * expects the small or big set, with every control shifted by the set's offset. It also covers
 * caption points, picture names and paths, and the mapping from a y coordinate on the tab strip to
 * a tab number.
 */
#include "menu/TFormMainLayout.h"

#include <gtest/gtest.h>

#include "app/CDisplay.h"

namespace {

using plat::Point;

struct SetCase {
    plat::Size screen;
    Point offset;
};

// Every place of the menu as designed for each set (relative to the set's area).
struct Places {
    Point strip, about, exit, start, record, play, recStop, up, down;
    std::array<Point, 3> levels;
    std::array<Point, 4> phonemes;
    std::array<Point, 3> positions;
    // Names expected for the three level checks' pictures, compared as text with the layout's.
    std::array<const char*, 3> levelPictures;
};

const Places kSmall = {
    {551, 74}, {245, 515}, {345, 515}, {435, 515}, {385, 428}, {305, 428}, {345, 428}, {240, 144}, {240, 432},
    {{{160, 200}, {293, 200}, {426, 200}}},
    {{{166, 300}, {266, 300}, {366, 300}, {466, 300}}},
    {{{160, 400}, {293, 400}, {426, 400}}},
    {"s_malo", "s_srednio_g", "s_duzo_g"},
};
const Places kBig = {
    {705, 95}, {357, 659}, {457, 659}, {547, 659}, {497, 548}, {417, 548}, {457, 548}, {240, 188}, {240, 476},
    {{{204, 256}, {374, 256}, {545, 256}}},
    {{{213, 384}, {341, 384}, {469, 384}, {597, 384}}},
    {{{204, 512}, {374, 512}, {545, 512}}},
    {"b_malo", "b_srednio_g", "b_duzo_g"},
};

// Adds the offset one coordinate at a time, e.g. the small strip (551, 74) at offset (111, 84)
// becomes (662, 158).
Point Shift(Point p, Point by) { return {p.X + by.X, p.Y + by.Y}; }

TEST(TFormMainLayout, PlacesEveryControlOfBothSetsAtTheSetsOffset) {
    struct Case {
        plat::Size screen;
        Point offset;
        const Places* places;
    };
    // 1023x768 is one pixel short of the big set's width and gets the small set. Its offset (111,
    // 84) equals half the spare room, (1023−800)/2 rounded down and (768−600)/2, just as (128,
    // 128) is (1280−1024)/2 and (1024−768)/2.
    const Case cases[] = {
        {{800, 600}, {0, 0}, &kSmall},
        {{1023, 768}, {111, 84}, &kSmall},
        {{1024, 768}, {0, 0}, &kBig},
        {{1280, 1024}, {128, 128}, &kBig},
    };
    for (const Case& c : cases) {
        // All four screens share one test, so this names the failing one.
        SCOPED_TRACE(testing::Message() << c.screen.Width << "x" << c.screen.Height);
        const CDisplay display(c.screen);
        const TFormMainLayout layout(display);
        const Places& p = *c.places;
        EXPECT_EQ(layout.TabStrip(), Shift(p.strip, c.offset));
        EXPECT_EQ(layout.About().place, Shift(p.about, c.offset));
        EXPECT_EQ(layout.Exit().place, Shift(p.exit, c.offset));
        EXPECT_EQ(layout.Start().place, Shift(p.start, c.offset));
        EXPECT_EQ(layout.Record().place, Shift(p.record, c.offset));
        EXPECT_EQ(layout.Play().place, Shift(p.play, c.offset));
        EXPECT_EQ(layout.RecStop().place, Shift(p.recStop, c.offset));
        EXPECT_EQ(layout.Up().place, Shift(p.up, c.offset));
        EXPECT_EQ(layout.Down().place, Shift(p.down, c.offset));
        // Levels and positions both have three checks, so one loop covers them; phonemes have four
        // and get their own loop.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(layout.LevelChecks()[i].place, Shift(p.levels[i], c.offset));
            EXPECT_EQ(layout.LevelChecks()[i].picture, p.levelPictures[i]);
            EXPECT_EQ(layout.PositionChecks()[i].place, Shift(p.positions[i], c.offset));
        }
        for (int i = 0; i < 4; ++i) EXPECT_EQ(layout.PhonemeChecks()[i].place, Shift(p.phonemes[i], c.offset));
    }
}

TEST(TFormMainLayout, CaptionsShareTheLeftEdgeOfThePhonemeCaption) {
    const CDisplay small(plat::Size{800, 600});
    const TFormMainLayout s(small);
    // At 800x600 the offset is zero, so these are the designed points themselves; the 1280x1024
    // ones below add (128, 128).
    EXPECT_EQ(s.CaptionTasks(245), (Point{160, 150}));
    EXPECT_EQ(s.CaptionPhonemes(245), (Point{160, 263}));
    EXPECT_EQ(s.CaptionPositions(200), (Point{205, 360}));
    EXPECT_EQ(s.CaptionPhonemesPicture(), "nap_gloski_s");

    const CDisplay big(plat::Size{1280, 1024});
    const TFormMainLayout b(big);
    EXPECT_EQ(b.CaptionTasks(308), (Point{128 + 204, 128 + 192}));
    EXPECT_EQ(b.CaptionPhonemes(308), (Point{128 + 204, 128 + 336}));
    EXPECT_EQ(b.CaptionPositions(300), (Point{128 + 212, 128 + 460}));
    EXPECT_EQ(b.CaptionTasksPicture(), "nap_ilzadan_b");
    EXPECT_EQ(b.BackgroundPath(), "Data/Intf/Spec/R3_Tm0.xji");
    EXPECT_EQ(b.TabPicturePath(5), "Data/Intf/Spec/R3_Tm5.xji");
}

TEST(TFormMainLayout, TabAtFindsTheTabsAndNothingInTheGaps) {
    struct Case {
        int y;
        int small;
        int big;
    };
    // Each row gives a y and the tab expected on the small and the big set, 0 meaning a gap. Rows
    // sit on both edges of each tab: small tab 1 spans 6 to 72, so 5 and 73 give 0. Big tab 1
    // spans 12 to 94.
    const Case cases[] = {
        {-1, 0, 0},  {5, 0, 0},   {6, 1, 0},   {11, 1, 0},  {12, 1, 1},  {72, 1, 1},  {73, 0, 1},
        {77, 0, 1},  {78, 2, 1},  {94, 2, 1},  {95, 2, 0},  {101, 2, 0}, {102, 2, 2}, {144, 2, 2},
        {145, 0, 2}, {150, 3, 2}, {184, 3, 2}, {185, 3, 0}, {192, 3, 3}, {216, 3, 3}, {217, 0, 3},
        {222, 4, 3}, {274, 4, 3}, {275, 4, 0}, {282, 4, 4}, {288, 4, 4}, {289, 0, 4}, {294, 5, 4},
        {360, 5, 4}, {361, 0, 4}, {364, 0, 4}, {365, 0, 0}, {366, 6, 0}, {372, 6, 5}, {435, 6, 5},
        {436, 0, 5}, {454, 0, 5}, {455, 0, 0}, {462, 0, 6}, {570, 0, 6}, {571, 0, 0},
    };
    const TFormMainLayout small(CDisplay(plat::Size{800, 600}));
    const TFormMainLayout big(CDisplay(plat::Size{1024, 768}));
    for (const Case& c : cases) {
        EXPECT_EQ(small.TabAt(c.y), c.small) << "y " << c.y;
        EXPECT_EQ(big.TabAt(c.y), c.big) << "y " << c.y;
    }
}

}  // namespace
