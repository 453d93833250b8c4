// Where the memory game puts its cards, buttons and large picture in both graphics sets.
#include <gtest/gtest.h>

#include "app/CDisplay.h"
#include "games/memory/MemoryLayout.h"

namespace {

using plat::Point;

// The 1280x1024 row equals the 1024x768 grid moved by 128 in both axes, half the spare width and
// height. The 1023x768 row falls to the 800x600 set, moved by 111 = (1023 - 800) / 2 rounded down
// and 84 = (768 - 600) / 2.
TEST(MemoryLayout, GridsOfBothSetsWithTheScreenOffset) {
    struct Case {
        plat::Size screen;
        int cards, rows, columns;
        Point origin, step;
    };
    const Case cases[] = {
        {{1024, 768}, 6, 2, 3, {229, 210}, {100, 128}},
        {{1024, 768}, 12, 3, 4, {199, 172}, {90, 118}},
        {{1024, 768}, 20, 4, 5, {159, 120}, {85, 110}},
        {{800, 600}, 6, 2, 3, {178, 164}, {78, 100}},
        {{800, 600}, 12, 3, 4, {155, 134}, {70, 92}},
        {{800, 600}, 20, 4, 5, {124, 93}, {66, 85}},
        {{1280, 1024}, 6, 2, 3, {229 + 128, 210 + 128}, {100, 128}},
        {{1023, 768}, 6, 2, 3, {178 + 111, 164 + 84}, {78, 100}},
    };
    for (const Case& c : cases) {
        const CDisplay display(c.screen);
        const memory::CardGrid grid = memory::GridFor(c.cards, display);
        EXPECT_EQ(grid.Rows, c.rows);
        EXPECT_EQ(grid.Columns, c.columns);
        EXPECT_EQ(grid.Origin, c.origin) << c.screen.Width << " " << c.cards;
        EXPECT_EQ(grid.Step, c.step) << c.screen.Width << " " << c.cards;
        // The last slot: bottom-right.
        EXPECT_EQ(grid.SlotPlace(c.cards - 1),
                  (Point{c.origin.X + (c.columns - 1) * c.step.X, c.origin.Y + (c.rows - 1) * c.step.Y}));
    }
    // Only 6, 12 and 20 cards have grids. Any other count, including 0, is invalid.
    for (int cards : {0, 8, 14, 40}) EXPECT_FALSE(memory::GridFor(cards, CDisplay({1024, 768})).Valid()) << cards;
}

// The 1280x1024 screen uses the large set moved by 128. The 800x600 screen uses the small set
// without a move.
TEST(MemoryLayout, ButtonsCardsAndPicturePerSet) {
    const CDisplay big({1280, 1024});
    EXPECT_EQ(memory::HelpButtonPlace(big), (Point{922 + 128, 588 + 128}));
    EXPECT_EQ(memory::StopButtonPlace(big), (Point{926 + 128, 683 + 128}));
    EXPECT_EQ(memory::WordPictureCorner(big), (Point{687 + 128, 171 + 128}));
    EXPECT_EQ(memory::CardSize(big), (plat::Size{70, 95}));
    EXPECT_STREQ(memory::BackgroundPath(big), "Data/Intf/Spec/R3_Tmem2.xji");
    EXPECT_STREQ(memory::PictureFramePath(big), "Data/Intf/Spec/R3_memObrM.xji");

    const CDisplay small({800, 600});
    EXPECT_EQ(memory::HelpButtonPlace(small), (Point{720, 459}));
    EXPECT_EQ(memory::StopButtonPlace(small), (Point{723, 533}));
    EXPECT_EQ(memory::WordPictureCorner(small), (Point{537, 134}));
    EXPECT_EQ(memory::CardSize(small), (plat::Size{62, 84}));
    EXPECT_STREQ(memory::BackgroundPath(small), "Data/Intf/Spec/R2_Tmem2.xji");
    EXPECT_STREQ(memory::PictureFramePath(small), "Data/Intf/Spec/R2_memObrM.xji");
}

// Levels 1 to 3 give 3, 6 and 10 pairs, the 6, 12 and 20 cards that GridFor lays out. Any other
// level gives 0.
TEST(MemoryLayout, PairsPerLevel) {
    EXPECT_EQ(memory::PairsForLevel(1), 3);
    EXPECT_EQ(memory::PairsForLevel(2), 6);
    EXPECT_EQ(memory::PairsForLevel(3), 10);
    EXPECT_EQ(memory::PairsForLevel(0), 0);
    EXPECT_EQ(memory::PairsForLevel(4), 0);
}

}  // namespace
