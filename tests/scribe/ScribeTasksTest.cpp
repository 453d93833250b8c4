// Building a task from a word: the answer row in word order, the same letters shuffled in the
// loose row, both laid out on the board of either graphics set.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScribeFixtures.h"
#include "app/CDisplay.h"
#include "games/scribe/ScribeLayout.h"
#include "games/scribe/ScribeTasks.h"
#include "platform/Random.h"

namespace scribetest {
namespace {

TEST(ScribeTasks, AWordGivesASlotPerLetterAndTheSameLettersShuffled) {
    Glyphs glyphs;
    // Every glyph is asked for at 50 x 60, and the cache returns the same bitmap each time, so
    // targets can be checked by pointer.
    const GlyphPictures pictures = [&](const std::string& g) { return glyphs.Of(g, 50, 60); };
    const ScribeRows rows = scribe::Rows(CDisplay(plat::Size{800, 600}));
    // One slot per comma-separated item of the transcription, with _s given as s_red and ó as oo.
    const std::vector<std::string> expected{"s_red", "a", "m", "o", "ch", "oo", "d"};
    bool shuffled = false;
    // Five seeds of the runtime generator; a single deal may by chance keep word order, so only
    // one of them needs to differ.
    for (uint32_t seed = 1; seed < 6; ++seed) {
        plat::RuntimeRandom().Seed(seed);
        const ScribeTask task = BuildScribeTask("samochod", "_s,a,m,o,ch,ó,d,", pictures, rows);
        EXPECT_EQ(task.Word, "samochod");
        EXPECT_FALSE(task.Solved);
        EXPECT_TRUE(task.Box->FixCorrect);
        std::vector<std::string> slots;
        for (const auto& slot : task.Box->Slots) {
            slots.push_back(slot.Target->Text);
            EXPECT_EQ(slot.Target->Picture, glyphs.Of(slot.Target->Text, 50, 60));
            EXPECT_EQ(slot.Target->Y, 31);
        }
        EXPECT_EQ(slots, expected);
        std::vector<std::string> loose = Texts(*task.Table);
        shuffled = shuffled || loose != expected;
        // Sorting both lists shows the loose row holds exactly the slot letters, only in another
        // order.
        std::sort(loose.begin(), loose.end());
        std::vector<std::string> sorted = expected;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(loose, sorted);
        // 7 x 50 + 6 x 31 = 536 of the 738 between the margins: centred from 31 + 101.
        EXPECT_EQ(Xs(*task.Table), (std::vector<int>{132, 213, 294, 375, 456, 537, 618}));
        // Every loose block sits on row y 140 with its home at its place, so a block flown home
        // returns there.
        for (const auto& block : task.Table->Blocks) {
            EXPECT_EQ(block->Y, 140);
            EXPECT_EQ(block->HomeX, block->X);
        }
        // Slots: 7 x 58 + 6 x 4 = 430 of 800, the first target at 185 + 4.
        EXPECT_EQ(task.Box->Slots.First()->Value.Target->X, 189);
    }
    EXPECT_TRUE(shuffled);
}

TEST(ScribeTasks, TheBoardFillsTheSetFromDesignLine505) {
    const CDisplay small(plat::Size{800, 600});
    // On 800 x 600 the board starts at x 0, while on 1280 x 1024 it is shifted by the display's
    // offsets.
    EXPECT_EQ(scribe::BoardRect(small), plat::Rect::FromSize(0, 394, 800, 206));
    const CDisplay large(plat::Size{1280, 1024});
    EXPECT_EQ(scribe::BoardRect(large), plat::Rect::FromSize(large.OffsetX, large.OffsetY + 505, 1024, 263));
    const ScribeRows rows = scribe::Rows(large);
    EXPECT_EQ(rows.SlotRowY, 40);
    EXPECT_EQ(rows.BlockRowY, 180);
    EXPECT_EQ(rows.RowMargin, 40);
    EXPECT_EQ(scribe::ButtonPlace(small, scribe::Button::Prev), (plat::Point{720, 273}));
}

TEST(ScribeTasks, LevelsGiveFiveTenOrFifteenTasks) {
    // Five tasks per level.
    EXPECT_EQ(ScribeTaskCount(1), 5);
    EXPECT_EQ(ScribeTaskCount(2), 10);
    EXPECT_EQ(ScribeTaskCount(3), 15);
}

}  // namespace
}  // namespace scribetest
