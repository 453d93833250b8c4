// The rules of the odd-one-out game: which settings can be played, the tasks of a game, the row's
// geometry, clicks, flashes, the solved mark, saying the words and moving between tasks.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "OddOneOutFixtures.h"
#include "games/oddoneout/OddOneOutLayout.h"
#include "gfx/Jpeg.h"

namespace oddoneouttest {
namespace {

// Each helper keeps only the phoneme bits or only the position bits of a combination.
int Phoneme(int combination) { return combination & GL_ALL; }
int Position(int combination) { return combination & POS_ALL; }

// The position bit passes through unchanged; only the phoneme bits are replaced by their contrast.
TEST(CgraNiep_KartyContrast, TheSAndSZRowsMapOntoEachOtherAndTheSoftRowOntoBoth) {
    EXPECT_EQ(CgraNiep_Karty::ContrastOf(POS_NAGLOS | GL_SS), POS_NAGLOS | GL_S | GL_SZ);
    EXPECT_EQ(CgraNiep_Karty::ContrastOf(POS_WYGLOS | GL_DZ), POS_WYGLOS | GL_DZZ);
    EXPECT_EQ(CgraNiep_Karty::ContrastOf(POS_SRODGLOS | GL_ZZZ), POS_SRODGLOS | GL_Z | GL_ZZ);
    EXPECT_EQ(CgraNiep_Karty::ContrastOf(POS_NAGLOS | GL_SZ), POS_NAGLOS | GL_S);
    EXPECT_EQ(CgraNiep_Karty::ContrastOf(POS_SRODGLOS | GL_DZZ), POS_SRODGLOS | GL_DZ);
}

// The catalogue holds five words each of S, SZ and Ś, all at the start of the word.
TEST_F(OddOneOutTest, CanStartKeepsThePlayableCombinationsInOrder) {
    struct Case {
        const char* what;
        uint16_t gloski, pozycja;
        int16_t poziom;
        std::vector<int> combos;
    };
    const Case cases[] = {
        {"defaults, few", GL_SS, POS_NAGLOS, 1, {POS_NAGLOS | GL_SS}},
        {"defaults, many", GL_SS, POS_NAGLOS, 3, {POS_NAGLOS | GL_SS}},
        {"Ź has no words and is dropped, Ś stays", GL_SS | GL_ZZZ, POS_NAGLOS, 2, {POS_NAGLOS | GL_SS}},
        {"no words for Ź", GL_ZZZ, POS_NAGLOS, 1, {}},
        {"Ś inside words", GL_SS, POS_SRODGLOS, 1, {}},
        {"Ś anywhere", GL_SS, POS_ALL, 1, {POS_NAGLOS | GL_SS}},
        {"SZ against S", GL_SZ, POS_NAGLOS, 1, {POS_NAGLOS | GL_SZ}},
        {"SZ row anywhere", GL_SZ | GL_ZZ | GL_CZ | GL_DZZ, POS_ALL, 1, {POS_NAGLOS | GL_SZ}},
        {"S against SZ", GL_S, POS_NAGLOS, 3, {POS_NAGLOS | GL_S}},
        {"S, SZ and Ś", GL_S | GL_SZ | GL_SS, POS_NAGLOS, 2, {POS_NAGLOS | GL_SZ, POS_NAGLOS | GL_S, POS_NAGLOS | GL_SS}},
    };
    // One game and one settings object serve all cases, so each case checks that CanStart rebuilds
    // the list instead of adding to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ust.Gloski = c.gloski;
        ust.Pozycja = c.pozycja;
        ust.Poziom = c.poziom;
        // A game can start exactly when at least one combination is playable.
        EXPECT_EQ(game.CanStart(ust), !c.combos.empty());
        // Only the first ComboCount entries of the table are valid.
        const std::vector<int> combos(game.Combos().begin(), game.Combos().begin() + game.ComboCount());
        EXPECT_EQ(combos, c.combos);
    }
}

// Every phoneme in every position makes 36 combinations; the table keeps the first twelve
// playable ones in order, and the rest never writes past it.
TEST_F(OddOneOutTest, SettingsWithMoreThanTwelveCombinationsKeepTheFirstTwelve) {
    // Every word is flagged for every phoneme and position, so every combination has words.
    for (int i = 0; i < kOriginalWordCount; ++i) slowa.Entry(i).flags = GL_ALL | POS_ALL;
    ust.Gloski = GL_ALL;
    ust.Pozycja = POS_ALL;
    ust.Poziom = 3;
    ASSERT_TRUE(game.CanStart(ust));
    ASSERT_EQ(game.ComboCount(), CgraNiep_Karty::kMaxCombos);
    std::vector<int> expected;
    // The expected twelve are the start-of-word combinations, one per phoneme bit from GL_SZ to
    // GL_DZZZ, in bit order.
    for (int bit = GL_SZ; bit <= GL_DZZZ; bit <<= 1) expected.push_back(POS_NAGLOS | bit);
    // The whole Combos() range is compared, so the table holds exactly kMaxCombos entries.
    EXPECT_EQ(std::vector<int>(game.Combos().begin(), game.Combos().end()), expected);
}

TEST_F(OddOneOutTest, EveryTaskHasOneContrastWordAmongWordsOfThePractisedPhoneme) {
    std::set<int> oddSlots;
    // Eight games give the random slot of the odd card room to vary.
    for (int round = 0; round < 8; ++round) {
        NewGame(GL_SS, POS_NAGLOS, 1);
        // Level 1 gives 5 tasks of 4 cards.
        ASSERT_EQ(game.TaskCount(), 5);
        ASSERT_EQ(game.CardsPerTask(), 4);
        EXPECT_EQ(game.Current(), 0);
        for (int t = 0; t < game.TaskCount(); ++t) {
            const CgraNiep_Karty::STask& task = game.Task(t);
            EXPECT_EQ(task.target, POS_NAGLOS | GL_SS);
            EXPECT_EQ(task.contrast, POS_NAGLOS | GL_S | GL_SZ);
            EXPECT_FALSE(task.solved);
            std::set<std::string> names;
            for (int i = 0; i < 4; ++i) {
                const CSlowa::SPaczka* word = task.cards[static_cast<size_t>(i)];
                ASSERT_NE(word, nullptr);
                names.insert(word->name);
                const int phoneme = word->flags & GL_ALL;
                // Exactly the card at oddIndex lacks Ś; every other card has it.
                EXPECT_EQ(phoneme == GL_SS, i != task.oddIndex) << word->name;
                // Every picture is in memory before the first task is shown, at card size.
                ASSERT_NE(word->picture, nullptr);
                EXPECT_EQ(word->picture->Width(), 93);
                EXPECT_EQ(word->picture->Height(), 126);
            }
            // The four names are distinct, and the slot after the row is empty.
            EXPECT_EQ(names.size(), 4u);
            EXPECT_EQ(task.cards[4], nullptr);
            oddSlots.insert(task.oddIndex);
        }
    }
    EXPECT_GT(oddSlots.size(), 2u);  // the odd card's slot is drawn, not fixed
}

TEST_F(OddOneOutTest, TasksRunThroughEveryCombinationBeforeOneComesAgain) {
    // Level 2 gives 10 tasks of 5 cards, and each consecutive pair of tasks covers both
    // combinations, in either order.
    NewGame(GL_S | GL_SS, POS_NAGLOS, 2);
    ASSERT_EQ(game.TaskCount(), 10);
    for (int t = 0; t < 10; t += 2) {
        const std::set<int> cycle{game.Task(t).target, game.Task(t + 1).target};
        EXPECT_EQ(cycle, (std::set<int>{POS_NAGLOS | GL_S, POS_NAGLOS | GL_SS})) << "tasks " << t;
        for (int i : {t, t + 1}) {
            const CgraNiep_Karty::STask& task = game.Task(i);
            for (int c = 0; c < 5; ++c) {
                const int phoneme = task.cards[static_cast<size_t>(c)]->flags & GL_ALL;
                if (c == task.oddIndex) {
                    // The odd card needs only share a phoneme bit with the contrast; the other
                    // cards must carry exactly the target phoneme.
                    EXPECT_NE(phoneme & Phoneme(task.contrast), 0);
                } else {
                    EXPECT_EQ(phoneme, Phoneme(task.target));
                }
                // Every card, the odd one included, is at the target position.
                EXPECT_NE(task.cards[static_cast<size_t>(c)]->flags & Position(task.target), 0);
            }
        }
    }
}

// A word that comes up in several tasks is one entry with one picture: nothing is made twice.
TEST_F(OddOneOutTest, ALevelThreeGameHoldsOnePicturePerDistinctWord) {
    NewGame(GL_S | GL_SS, POS_NAGLOS, 3);
    std::map<std::string, const CJpegImage*> pictures;
    for (int t = 0; t < game.TaskCount(); ++t)
        for (int c = 0; c < 6; ++c) {
            const CSlowa::SPaczka& word = *game.Task(t).cards[static_cast<size_t>(c)];
            // emplace keeps the first picture seen for a name, and each later card with that name
            // must point at the same picture.
            const auto [it, first] = pictures.emplace(word.name, word.picture.get());
            EXPECT_EQ(it->second, word.picture.get()) << word.name;
        }
    int loaded = 0;
    for (int i = 0; i < kOriginalWordCount; ++i) loaded += slowa.Entry(i).picture != nullptr;
    // The number of entries holding a picture must equal the number of distinct words, so nothing
    // is loaded beyond the game's words.
    EXPECT_EQ(loaded, static_cast<int>(pictures.size()));
    // A new game drops the last game's pictures before it loads its own.
    NewGame(GL_SS, POS_NAGLOS, 1);
    for (int i = 0; i < kOriginalWordCount; ++i) {
        // S words that the new Ś game does not use have their pictures freed.
        if ((slowa.Entry(i).flags & GL_ALL) == GL_S && !slowa.Entry(i).IsUsed()) {
            EXPECT_EQ(slowa.Entry(i).picture, nullptr);
        }
    }
}

struct RowCase {
    int cards;
    bool bigSet;
    int gap, rowWidth;
};

class RowGeometry : public OddOneOutTest, public testing::WithParamInterface<RowCase> {};

TEST_P(RowGeometry, TheRowIsCentredWithTheSetsGap) {
    const RowCase c = GetParam();
    // The row's centre and top differ between the two sets.
    const int centre = c.bigSet ? 439 : 343, top = c.bigSet ? 198 : 155;
    game.SetUp(top, centre, c.bigSet);
    ust.Gloski = GL_SS;
    ust.Pozycja = POS_NAGLOS;
    ASSERT_TRUE(game.CanStart(ust));
    game.BuildGame(c.cards, 2);
    const plat::Size card = game.CardSize();
    EXPECT_EQ(card, (c.bigSet ? plat::Size{93, 126} : plat::Size{70, 95}));
    // Step is the card width plus the set's gap.
    EXPECT_EQ(game.Step(), card.Width + c.gap);
    // The row width is cards×width plus (cards−1)×gap: for 4 small cards, 4×70 + 3×25 = 355, so
    // FirstX is 343 − 177 = 166.
    EXPECT_EQ(game.FirstX(), centre - c.rowWidth / 2);
    EXPECT_EQ(game.CardRect(c.cards - 1).Right - game.FirstX(), c.rowWidth);
    // Each card's rectangle is half-open: its Left and Top pixels belong to it, while Right,
    // Bottom and the pixels just outside do not.
    for (int i = 0; i < c.cards; ++i) {
        const plat::Rect r = game.CardRect(i);
        EXPECT_EQ(game.CardAt(r.Left, r.Top), i);
        EXPECT_EQ(game.CardAt(r.Right - 1, r.Bottom - 1), i);
        EXPECT_EQ(game.CardAt(r.Left - 1, r.Top), -1) << "left of card " << i;
        EXPECT_EQ(game.CardAt(r.Left, r.Bottom), -1) << "below card " << i;
        EXPECT_EQ(game.CardAt(r.Left, r.Top - 1), -1) << "above card " << i;
    }
    EXPECT_EQ(game.CardAt(game.CardRect(c.cards - 1).Right, top), -1);
}

INSTANTIATE_TEST_SUITE_P(BothSets, RowGeometry,
                         testing::Values(RowCase{4, false, 25, 355}, RowCase{5, false, 20, 430},
                                         RowCase{6, false, 8, 460}, RowCase{4, true, 40, 492},
                                         RowCase{5, true, 24, 561}, RowCase{6, true, 8, 598}),
                         [](const testing::TestParamInfo<RowCase>& info) {
                             return std::to_string(info.param.cards) + (info.param.bigSet ? "_1024" : "_800");
                         });

TEST(OddOneOutLevels, EachLevelHasItsCardsAndTasks) {
    EXPECT_EQ(oddoneout::SizeForLevel(1).CardsPerTask, 4);
    EXPECT_EQ(oddoneout::SizeForLevel(1).Tasks, 5);
    EXPECT_EQ(oddoneout::SizeForLevel(2).CardsPerTask, 5);
    EXPECT_EQ(oddoneout::SizeForLevel(2).Tasks, 10);
    EXPECT_EQ(oddoneout::SizeForLevel(3).CardsPerTask, 6);
    EXPECT_EQ(oddoneout::SizeForLevel(3).Tasks, 15);
    // Level 7 gives 4 cards and 2 tasks, unlike the three levels above.
    EXPECT_EQ(oddoneout::SizeForLevel(7).CardsPerTask, 4);
    EXPECT_EQ(oddoneout::SizeForLevel(7).Tasks, 2);
}

TEST_F(OddOneOutTest, AWrongCardFlashesAndSaysNoWordAndTheTaskStaysOpenUntilTheOddCard) {
    NewGame(GL_SS, POS_NAGLOS, 1);
    game.DrawTask(host.work.GetCanvas());
    const int wrong = WrongSlot();
    const plat::Rect card = game.CardRect(wrong);
    // The flash: 93 x 126 grows by 15 and 21 on each side, with a one-pixel black outline.
    const plat::Rect flash{card.Left - 15, card.Top - 21, card.Right + 15, card.Bottom + 21};
    int pauses = 0;
    // Only the first pause, while the flash is on screen, is checked.
    host.duringPause = [&](int) {
        if (pauses++ > 0) return;
        EXPECT_EQ(host.window.Pixel(flash.Left, flash.Top), plat::kBlack);
        EXPECT_EQ(host.window.Pixel(flash.Right - 1, flash.Bottom - 1), plat::kBlack);
        EXPECT_NE(host.window.Pixel(flash.Left + 5, flash.Top + 5), kWindowColour);
        EXPECT_EQ(host.window.Pixel(flash.Left - 1, flash.Top), kWindowColour);
        EXPECT_EQ(host.window.Pixel(flash.Right, flash.Bottom - 1), kWindowColour);
    };
    const plat::Point at = Middle(wrong);
    EXPECT_EQ(game.ClickCard(at.X, at.Y), CgraNiep_Karty::ClickResult::WrongCard);
    // A wrong card gives two pauses and feedback 1; the odd card gives the same pauses and
    // feedback 3.
    EXPECT_EQ(host.log, (std::vector<std::string>{"pause 200", "pause 50", "feedback 1"}));
    // The flash is taken back from the work bitmap.
    for (plat::Point p : {plat::Point{flash.Left, flash.Top}, plat::Point{at.X, at.Y}, plat::Point{flash.Right - 1, flash.Bottom - 1}})
        EXPECT_EQ(host.window.Pixel(p.X, p.Y), host.work.Pixel(p.X, p.Y));
    EXPECT_FALSE(game.CurrentTask().solved);

    // The log is cleared so the second click's entries are compared alone.
    host.log.clear();
    const plat::Point odd = Middle(game.CurrentTask().oddIndex);
    EXPECT_EQ(game.ClickCard(odd.X, odd.Y), CgraNiep_Karty::ClickResult::OddFound);
    EXPECT_EQ(host.log, (std::vector<std::string>{"pause 200", "pause 50", "feedback 3"}));
    EXPECT_TRUE(game.CurrentTask().solved);
    // Solving one of five tasks leaves four unsolved.
    EXPECT_EQ(game.UnsolvedCount(), 4);
}

TEST_F(OddOneOutTest, TheSolvedMarkFramesTheOddCardAndComesOntoTheScreenWithTheFlash) {
    NewGame(GL_SS, POS_NAGLOS, 1, false);
    game.DrawTask(host.work.GetCanvas());
    const plat::Rect r = game.CardRect(game.CurrentTask().oddIndex);
    const plat::Point odd = Middle(game.CurrentTask().oddIndex);
    ASSERT_EQ(game.ClickCard(odd.X, odd.Y), CgraNiep_Karty::ClickResult::OddFound);
    const plat::Colour mark = CgraNiep_Karty::kSolvedMarkColour;
    for (const plat::Bitmap* b : {&host.work, &host.window}) {
        // A four-pixel frame, R itself to R grown by 3...
        for (int d = 0; d < 4; ++d) {
            // With d from 0 to 3, the left side covers Left−3 to Left and the right side covers
            // Right+2 to Right−1, Right being one past the card.
            EXPECT_EQ(b->Pixel(r.Left - 3 + d, r.Top + 40), mark) << d;
            EXPECT_EQ(b->Pixel(r.Right + 2 - d, r.Top + 40), mark) << d;
            EXPECT_EQ(b->Pixel(r.Left + 30, r.Top - 3 + d), mark) << d;
            EXPECT_EQ(b->Pixel(r.Left + 30, r.Bottom + 2 - d), mark) << d;
        }
        // The frame stops at Left−4 outside and at Left+4 inside.
        EXPECT_NE(b->Pixel(r.Left - 4, r.Top + 40), mark);
        EXPECT_NE(b->Pixel(r.Left + 4, r.Top + 40), mark);
        // ...and the two diagonals crossing in its middle, three pixels thick each.
        int crossed = 0;
        // The card's middle column, scanned downward, crosses the diagonals where they meet, so it
        // should find 3 to 8 marked pixels.
        for (int y = r.Top + 30; y < r.Top + 65; ++y) crossed += b->Pixel(r.Left + r.Width() / 2, y) == mark;
        EXPECT_GE(crossed, 3);
        EXPECT_LE(crossed, 8);
        EXPECT_EQ(b->Pixel(r.Left - 1, r.Top - 2), mark);
    }
    // The mark is drawn again with the task.
    plat::Bitmap redrawn(1024, 768, plat::PixelFormat::Bgrx32);
    game.DrawTask(redrawn.GetCanvas());
    EXPECT_EQ(redrawn.Pixel(r.Left - 3, r.Top + 40), mark);
}

TEST_F(OddOneOutTest, ASolvedTaskAndTheGapsBetweenCardsTakeNoClick) {
    NewGame(GL_SS, POS_NAGLOS, 1);
    const plat::Rect first = game.CardRect(0);
    // A point in the gap right of the first card and one just above it hit no card and log
    // nothing.
    EXPECT_EQ(game.ClickCard(first.Right + 5, first.Top + 10), CgraNiep_Karty::ClickResult::NoCard);
    EXPECT_EQ(game.ClickCard(first.Left + 5, first.Top - 1), CgraNiep_Karty::ClickResult::NoCard);
    EXPECT_TRUE(host.log.empty());
    const plat::Point odd = Middle(game.CurrentTask().oddIndex);
    ASSERT_EQ(game.ClickCard(odd.X, odd.Y), CgraNiep_Karty::ClickResult::OddFound);
    host.log.clear();
    // Once the task is solved, every slot answers AlreadySolved and nothing is said or flashed.
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(game.ClickCard(Middle(slot).X, Middle(slot).Y), CgraNiep_Karty::ClickResult::AlreadySolved);
    EXPECT_TRUE(host.log.empty());
}

TEST_F(OddOneOutTest, SayAllFlashesAndSaysTheRowInOrderAndHelpSaysTheOddWordOnly) {
    NewGame(GL_S, POS_NAGLOS, 2);
    game.NextTask();
    // SayAll says each card in order, waiting for it, with a 50 ms pause after each.
    game.SayAll();
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        expected.push_back("say " + game.CurrentTask().cards[static_cast<size_t>(i)]->name + " wait");
        expected.push_back("pause 50");
    }
    EXPECT_EQ(host.log, expected);
    host.log.clear();
    game.SayOdd();
    const CgraNiep_Karty::STask& task = game.CurrentTask();
    // SayOdd says only the odd card, without waiting, and does not solve the task.
    EXPECT_EQ(host.log, std::vector<std::string>{"say " + task.cards[static_cast<size_t>(task.oddIndex)]->name + " async"});
    EXPECT_FALSE(task.solved);
}

TEST_F(OddOneOutTest, MovingBetweenTasksStopsAtBothEndsAndKeepsEachTasksState) {
    NewGame(GL_SS, POS_NAGLOS, 1);
    // PreviousTask at the first task stays there, and ten NextTask calls stop at the last, index
    // 4.
    game.PreviousTask();
    EXPECT_EQ(game.Current(), 0);
    const plat::Point odd = Middle(game.CurrentTask().oddIndex);
    game.ClickCard(odd.X, odd.Y);
    for (int i = 0; i < 10; ++i) game.NextTask();
    EXPECT_EQ(game.Current(), 4);
    for (int i = 0; i < 4; ++i) game.PreviousTask();
    EXPECT_EQ(game.Current(), 0);
    EXPECT_TRUE(game.CurrentTask().solved);
    EXPECT_FALSE(game.AllSolved());
    // The loop solves whichever tasks remain open, so that all end solved.
    for (int t = 0; t < 5; ++t) {
        if (!game.CurrentTask().solved) {
            const plat::Point p = Middle(game.CurrentTask().oddIndex);
            game.ClickCard(p.X, p.Y);
        }
        game.NextTask();
    }
    EXPECT_TRUE(game.AllSolved());
    EXPECT_EQ(game.UnsolvedCount(), 0);
}

TEST_F(OddOneOutTest, AGameWithoutPlayableCombinationsHasNoTaskAndTakesNoInput) {
    ust.Gloski = GL_ZZZ;
    ust.Pozycja = POS_NAGLOS;
    game.SetUp(198, 439, true);
    EXPECT_FALSE(game.CanStart(ust));
    // With no playable combination, BuildGame makes no task; AllSolved stays false, and clicks,
    // speech and moves do nothing.
    game.BuildGame(4, 5);
    EXPECT_EQ(game.TaskCount(), 0);
    EXPECT_FALSE(game.AllSolved());
    EXPECT_EQ(game.ClickCard(game.FirstX() + 5, 200), CgraNiep_Karty::ClickResult::NoCard);
    game.SayAll();
    game.SayOdd();
    game.NextTask();
    EXPECT_TRUE(host.log.empty());
}

}  // namespace
}  // namespace oddoneouttest
