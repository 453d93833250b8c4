// The letter table model: braking motion, row layouts, taking blocks out, dropping and judging.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScribeFixtures.h"
#include "games/scribe/CHamowanie.h"
#include "platform/Canvas.h"
#include "platform/Random.h"

namespace scribetest {
namespace {

TEST(CHamowanie, BrakesQuadraticallyAndStaysOnTheTarget) {
    CHamowanie m;
    // From 0 to 100 in 5 steps, step k gives 100 x (1 - (1 - k/5)^2): 36, 64, 84, 96, 100, and
    // every later Next stays at 100.
    m.Start(0, 100, 5);
    std::vector<float> values;
    for (int i = 0; i < 7; ++i) values.push_back(m.Next());
    EXPECT_EQ(values, (std::vector<float>{36, 64, 84, 96, 100, 100, 100}));
    for (int n : {0, -3}) {
        // A step count of zero or less jumps straight to the target.
        m.Start(0, 100, n);
        EXPECT_EQ(m.Next(), 100);
    }
    // The first of two steps gives 50 + (10 - 50) x (1 - 1/4) = 20.
    m.Start(50, 10, 2);  // backwards: 50 -> 20 -> 10
    EXPECT_EQ(CHamowanie::ToPixel(m.Next()), 20);
    EXPECT_EQ(CHamowanie::ToPixel(m.Next()), 10);
}

struct RowCase {
    const char* what;
    std::vector<int> widths;
    int left, right, gap;
    std::vector<int> xs;
};

TEST(CTable, RowsAreCentredOrSpreadAndASingleWideBlockStartsAtTheLeft) {
    // Centred: 4 x 50 + 3 x 31 = 293 of the 738 between 31 and 769 starts at 31 + 222 (half of
    // 445, rounded down), with pitch 81. With widths 10, 30 and 30 the first width sets the pitch,
    // 15, for all blocks, so 40 wide in total they start at 30.
    const RowCase cases[] = {
        {"centred", {50, 50, 50, 50}, 31, 769, 31, {253, 334, 415, 496}},
        {"first width is the pitch", {10, 30, 30}, 0, 100, 5, {30, 45, 60}},
        {"spread", {50, 50, 50}, 0, 120, 10, {0, 35, 70}},
        {"spread, own widths", {40, 60, 50}, 10, 110, 0, {10, 30, 60}},
        {"single wide block", {200}, 20, 120, 5, {20}},
        {"single block that fits", {20}, 0, 100, 5, {40}},
    };
    Glyphs glyphs;
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        CTable table;
        for (size_t i = 0; i < c.widths.size(); ++i)
            table.AddBack(std::make_unique<CTableBlock>("x", glyphs.Of("x", c.widths[i], kH)));
        table.LayoutRow(c.left, c.right, true, c.gap, 7);
        EXPECT_EQ(Xs(table), c.xs);
        for (const auto& block : table.Blocks) {
            EXPECT_EQ(block->Y, 7);
            EXPECT_EQ(block->HomeX, block->X);
            EXPECT_EQ(block->HomeY, 7);
        }
        // Rows too wide for their span are spread: the first block starts at left and the last
        // ends at right, as 3 x 50 in 0..120 gives steps of 35. A single block wider than its span
        // stays at left, while one that fits is centred, 20 in 0..100 at 40.
        if (std::string(c.what).starts_with("spread")) {
            EXPECT_EQ(table.At(0)->X, c.left);
            EXPECT_EQ(table.At(table.Count() - 1)->X + table.At(table.Count() - 1)->Width, c.right);
        }
    }
}

TEST(CTableBox, SlotsAreCentredWithRoomForTheirFramesOrSpread) {
    Glyphs glyphs;
    // Pitch 0 stacks all targets at x 0, so the positions checked come from LayoutSlots alone.
    auto box = RowOf(glyphs, {"a", "b", "c"}, 0, 0, 0);
    box->LayoutSlots(0, 100, true, 4, 9);
    // total = 3 x 18 + 2 x 4 = 62; first at (100 - 62) / 2 + 4 = 23, pitch 22.
    std::vector<int> xs;
    for (const auto& slot : box->Slots) xs.push_back(slot.Target->X);
    EXPECT_EQ(xs, (std::vector<int>{23, 45, 67}));
    // 62 does not fit in 40, so the slots spread: targets at 0, 15 and 30, the last ending at 40.
    box->LayoutSlots(0, 40, true, 4, 9);
    xs.clear();
    for (const auto& slot : box->Slots) xs.push_back(slot.Target->X);
    EXPECT_EQ(xs, (std::vector<int>{0, 15, 30}));
    auto single = RowOf(glyphs, {"a"}, 0, 0, 0);
    single->LayoutSlots(5, 8, true, 4, 0);
    EXPECT_EQ(single->Slots.First()->Value.Target->X, 5);
}

TEST(CTable, TakingOutHonoursTheTopBlockAndItsFixedFlag) {
    Glyphs glyphs;
    CTable table;
    table.AddBack(glyphs.Block("a", 0, 0));
    table.AddBack(glyphs.Block("b", 5, 0));  // below "a" where they overlap
    // A null block is not added, so the count stays 2.
    table.AddFront(nullptr);
    EXPECT_EQ(table.Count(), 2);
    // At x 6 both "a" (0..10) and "b" (5..15) lie; BlockAt gives "a", the block earlier in the
    // list.
    EXPECT_EQ(table.BlockAt(6, 1)->Text, "a");
    table.At(0)->Fixed = true;
    EXPECT_EQ(table.RemoveAt(6, 1), nullptr);  // the fixed block shields the one below
    EXPECT_EQ(table.BlockAt(6, 1)->Text, "a");
    auto b = table.RemoveAt(12, 1);  // only "b" lies here
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Text, "b");
    // RemoveLike also honours the fixed flag: "a" stays until UnfixAll.
    EXPECT_EQ(table.RemoveLike(*glyphs.Block("a")), nullptr);
    table.UnfixAll();
    auto a = table.RemoveLike(*glyphs.Block("a"));
    ASSERT_TRUE(a);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Remove(a.get()), nullptr);
}

TEST(CTable, ShuffleKeepsTheBlocksAndTheirPlaces) {
    plat::RuntimeRandom().Seed(7);
    Glyphs glyphs;
    CTable table;
    const std::vector<std::string> names{"a", "b", "c", "d", "e", "f"};
    int x = 0;
    for (const auto& n : names) table.AddBack(glyphs.Block(n, x += 20, 3));
    bool changed = false;
    // Stops at the first of up to five shuffles that changes the order, since one shuffle may
    // leave it as it was.
    for (int round = 0; round < 5 && !changed; ++round) {
        table.Shuffle();
        changed = Texts(table) != names;
    }
    EXPECT_TRUE(changed);
    std::vector<std::string> sorted = Texts(table);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, names);
    std::vector<int> xs = Xs(table);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<int>{20, 40, 60, 80, 100, 120}));  // positions are not changed
}

class Dropping : public testing::Test {
protected:
    // Targets at x 10, 30 and 50 on y 10: the first expects s_red, the other two expect a.
    Dropping() : screen(200, 100), background(200, 100) {
        box = RowOf(glyphs, {"s_red", "a", "a"}, 10, 10, 20);
        box->FixCorrect = true;
    }
    // A block of the name whose centre lies at (cx, cy).
    std::unique_ptr<CTableBlock> At(const std::string& name, int cx, int cy) {
        return glyphs.Block(name, cx - kW / 2, cy - kH / 2);
    }
    // On success the block passes into the box and the caller's pointer is emptied; state, when
    // given, receives the slot's judgement, and each animation pause is recorded.
    bool Drop(std::unique_ptr<CTableBlock>& block, uint8_t* state = nullptr) {
        return box->Drop(block, screen.GetCanvas(), state, background.GetCanvas(), [&](int ms) { pauses.push_back(ms); });
    }

    Glyphs glyphs;
    plat::Bitmap screen, background;
    std::unique_ptr<CTableBox> box;
    std::vector<int> pauses;
};

TEST_F(Dropping, ARightBlockFliesIntoTheSlotAndIsFixedThere) {
    // The block covers 13..23 by 14..26; its centre (18, 20) lies inside the slot at 10..20 by
    // 10..22, which is enough to land.
    auto block = At("s_red", 18, 20);  // off the slot's corner, centre inside it
    uint8_t state = 0;
    ASSERT_TRUE(Drop(block, &state));
    EXPECT_FALSE(block);
    EXPECT_EQ(state, CTableBox::kCorrect);
    EXPECT_EQ(pauses, (std::vector<int>(5, 40)));
    const CTableBox::SSlot& slot = box->Slots.First()->Value;
    ASSERT_TRUE(slot.Placed);
    EXPECT_EQ(slot.Placed->X, 10);
    EXPECT_EQ(slot.Placed->Y, 10);
    EXPECT_TRUE(slot.Placed->Fixed);
    EXPECT_EQ(screen.Pixel(15, 15), glyphs.ColourOf("s_red"));  // drawn at its last step
    // The fixed block cannot be removed but is still found at its place.
    EXPECT_EQ(box->RemoveAt(15, 15), nullptr);
    EXPECT_EQ(box->BlockAt(15, 15), slot.Placed);
    // One slot of three is filled, yet AllCorrect holds, since empty slots do not make it false.
    EXPECT_FALSE(box->AllFilled());
    EXPECT_TRUE(box->AllCorrect());
}

TEST_F(Dropping, IsRefusedBetweenSlotsAndOnAFullSlot) {
    auto between = At("a", 25, 16);  // slots are 10..20 and 30..40 wide
    EXPECT_FALSE(Drop(between));
    ASSERT_TRUE(between);
    auto first = At("a", 35, 16);
    ASSERT_TRUE(Drop(first));
    auto second = At("a", 35, 16);
    // Slot 1 already holds an "a", so the second is refused and stays with the caller.
    EXPECT_FALSE(Drop(second));
    EXPECT_TRUE(second);
    EXPECT_EQ(box->Count(), 1);
}

TEST_F(Dropping, TwoBlocksOfOneLetterFitEitherSlotThatExpectsIt) {
    // Slots 2 and 1 both expect "a", so either copy is right in either slot.
    auto a1 = At("a", 55, 16);
    auto a2 = At("a", 35, 16);
    uint8_t s1 = 0, s2 = 0;
    ASSERT_TRUE(Drop(a1, &s1));
    ASSERT_TRUE(Drop(a2, &s2));
    EXPECT_EQ(s1, CTableBox::kCorrect);
    EXPECT_EQ(s2, CTableBox::kCorrect);
}

TEST_F(Dropping, WrongBlocksAreJudgedTakenBackInWordOrderAndEmptyTheirSlots) {
    auto wrongLast = At("s_red", 55, 16);
    auto wrongFirst = At("a", 15, 16);
    uint8_t state = 0;
    // s_red in slot 2, which expects a, is wrong; a in slot 0, which expects s_red, is wrong too.
    ASSERT_TRUE(Drop(wrongLast, &state));
    EXPECT_EQ(state, CTableBox::kWrong);
    ASSERT_TRUE(Drop(wrongFirst, &state));
    EXPECT_FALSE(box->AllCorrect());
    EXPECT_FALSE(box->AllFilled());
    auto right = At("a", 35, 16);
    ASSERT_TRUE(Drop(right, &state));
    EXPECT_TRUE(box->AllFilled());

    // Taken back in slot order, not drop order: slot 0's a comes first though it was dropped
    // second.
    auto back1 = box->TakeBackFirstWrong();
    auto back2 = box->TakeBackFirstWrong();
    ASSERT_TRUE(back1 && back2);
    EXPECT_EQ(back1->Text, "a");  // slot 0 first
    EXPECT_EQ(back2->Text, "s_red");
    EXPECT_EQ(box->TakeBackFirstWrong(), nullptr);
    const CTableBox::SSlot& first = box->Slots.First()->Value;
    EXPECT_EQ(first.Placed, nullptr);
    EXPECT_EQ(first.State, CTableBox::kNeutral);
    // Only the right a in slot 1 remains, so the box is all correct again.
    EXPECT_TRUE(box->AllCorrect());
    EXPECT_EQ(box->Count(), 1);
}

TEST_F(Dropping, GatheringUnfixesAndMovesEveryBlockToTheTable) {
    auto a = At("a", 35, 16);
    auto s = At("s_red", 15, 16);
    ASSERT_TRUE(Drop(a));
    ASSERT_TRUE(Drop(s));
    CTable table;
    box->MoveAllTo(table);  // fixed blocks cannot leave
    EXPECT_EQ(table.Count(), 0);
    // Once unfixed, both blocks move to the table and every slot is left empty and neutral.
    box->UnfixAll();
    box->MoveAllTo(table);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(box->Count(), 0);
    for (const auto& slot : box->Slots) {
        EXPECT_EQ(slot.Placed, nullptr);
        EXPECT_EQ(slot.State, CTableBox::kNeutral);
    }
}

TEST_F(Dropping, SlotsAreDrawnWithTheirStateFrameAndTheAnswerWithTheTargets) {
    const plat::Colour colours[4] = {plat::MakeColour(1, 2, 3), plat::MakeColour(0, 250, 0), plat::MakeColour(250, 0, 0),
                                     plat::MakeColour(9, 9, 9)};
    // Index 0 frames an empty neutral slot, 2 a wrong one, and 3 fills an empty slot's inside.
    box->SetColours(colours);
    auto wrong = At("s_red", 35, 16);
    ASSERT_TRUE(Drop(wrong));
    plat::Bitmap canvas(200, 100);
    box->Draw(canvas.GetCanvas(), 0, 0);
    EXPECT_EQ(canvas.Pixel(15, 15), colours[3]);  // empty slot filled
    EXPECT_EQ(canvas.Pixel(9, 15), colours[0]);
    EXPECT_EQ(canvas.Pixel(6, 15), colours[0]);  // 4 pixels of frame
    // Slot 0's frame covers x 6..9, so x 5 lies outside it and keeps the bitmap's white.
    EXPECT_EQ(canvas.Pixel(5, 15), plat::kWhite);
    EXPECT_EQ(canvas.Pixel(35, 15), glyphs.ColourOf("s_red"));
    EXPECT_EQ(canvas.Pixel(29, 15), colours[2]);
    EXPECT_EQ(canvas.Pixel(40, 15), colours[2]);  // right edge: 1 pixel outside
    plat::Bitmap answer(200, 100);
    box->DrawAnswer(answer.GetCanvas(), 0, 0);
    EXPECT_EQ(answer.Pixel(15, 15), glyphs.ColourOf("s_red"));
    EXPECT_EQ(answer.Pixel(35, 15), glyphs.ColourOf("a"));
    box->SetColours(nullptr);
    EXPECT_EQ(box->Colours(), CTableBox::kDefaultColours);
}

TEST(CTableBlock, MoveToClampsAndRedrawsOnlyWhenItMoved) {
    Glyphs glyphs;
    plat::Bitmap screen(50, 50), background(50, 50);
    background.GetCanvas().BrushColour = plat::kBlack;
    background.GetCanvas().FillRect(plat::Rect{0, 0, 50, 50});
    auto block = glyphs.Block("a", 5, 5);
    const plat::Rect clamp{0, 0, 40, 40};
    // The clamp keeps the 10 x 12 block inside 0..40: x 100 becomes 40 - 10 = 30 and y -20 becomes
    // 0.
    block->MoveTo(100, -20, &clamp, screen.GetCanvas(), background.GetCanvas());
    EXPECT_EQ(block->X, 30);
    EXPECT_EQ(block->Y, 0);
    EXPECT_EQ(screen.Pixel(35, 5), glyphs.ColourOf("a"));
    // (6, 16) lay under the old place and outside the new one, so it is repainted from the black
    // background.
    EXPECT_EQ(screen.Pixel(6, 16), plat::kBlack);  // the uncovered old place
    screen.SetPixel(35, 5, plat::kWhite);
    // Moving to the same place leaves the screen untouched, so the white mark stays.
    block->MoveTo(30, 0, &clamp, screen.GetCanvas(), background.GetCanvas());
    EXPECT_EQ(screen.Pixel(35, 5), plat::kWhite);  // no move, no drawing
}

}  // namespace
}  // namespace scribetest
