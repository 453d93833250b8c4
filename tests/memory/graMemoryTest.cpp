// The rules of one memory game: the deal, turning, matching, the pauses, the hint, the scoring by
// turns, and what a stopped game no longer does.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "MemoryFixtures.h"
#include "app/CDisplay.h"
#include "games/memory/MemoryLayout.h"

namespace memorytest {
namespace {

TEST_F(MemoryGameTest, DealsEveryDrawnWordAsOnePairOnAFullGrid) {
    for (int pairs : {3, 6, 10}) {
        NewGame(pairs);
        const memory::CardGrid grid = memory::GridFor(2 * pairs, Display());
        ASSERT_EQ(game->SlotCount(), 2 * pairs);
        std::map<std::string, std::set<int>> kinds;
        for (int slot = 0; slot < game->SlotCount(); ++slot) {
            const CKarta* card = game->Card(slot);
            ASSERT_NE(card, nullptr) << "slot " << slot;
            kinds[card->name].insert(card->kind);
            const plat::Point p = grid.SlotPlace(slot);
            EXPECT_EQ(card->Place(), plat::Rect::FromSize(p.X, p.Y, 70, 95)) << "slot " << slot;
            EXPECT_TRUE(card->InPlay());
            EXPECT_EQ(card->turns, 0.0f);
        }
        ASSERT_EQ(static_cast<int>(kinds.size()), pairs);
        for (const auto& [name, k] : kinds) EXPECT_EQ(k, (std::set<int>{1, 2})) << name;
        EXPECT_EQ(game->Remaining(), 2 * pairs);
        EXPECT_TRUE(game->InputEnabled());
        EXPECT_FALSE(game->IsFinished());
    }
}

TEST_F(MemoryGameTest, RefusesABoardOfAnyOtherSize) {
    slowa.FilterByMasks(GL_S | GL_SS | GL_SZ, POS_NAGLOS);
    ASSERT_TRUE(slowa.DrawWords(4));
    try {
        graMemory bad(host, slowa, Display(), 4, &session);
        FAIL() << "a board of 8 cards was laid out";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Błędna liczba kart!");
    }
}

TEST_F(MemoryGameTest, ABoardTheCatalogueCannotFillCanStillBeFinished) {
    slowa.FilterByMasks(GL_SS, POS_NAGLOS);
    ASSERT_TRUE(slowa.DrawWords(5));
    game = std::make_unique<graMemory>(host, slowa, Display(), 6, &session);
    EXPECT_EQ(game->Remaining(), 10);
    for (int word = 0; word < 5; ++word) Find(word);
    EXPECT_TRUE(game->IsFinished());
    EXPECT_EQ(host.Count("stop"), 1);
}

TEST_F(MemoryGameTest, ABoardWithoutWordsIsNeverFinished) {
    slowa.FilterByMasks(GL_ZZZ, POS_WYGLOS);
    EXPECT_FALSE(slowa.DrawWords(3));
    game = std::make_unique<graMemory>(host, slowa, Display(), 3, &session);
    EXPECT_EQ(game->Remaining(), 0);
    EXPECT_FALSE(game->IsFinished());
}

TEST_F(MemoryGameTest, TheSameCardClickedTwiceStaysTheOnlyCardUp) {
    NewGame(3);
    CKarta& card = First(0);
    Click(card);
    Click(card);
    EXPECT_EQ(game->Turned(), 1);
    EXPECT_EQ(game->First(), &card);
    EXPECT_EQ(card.turns, 1.0f);
    EXPECT_TRUE(game->InputEnabled());
    EXPECT_EQ(stats.Zle + stats.Dobre, 0);
}

TEST_F(MemoryGameTest, AFoundPairIsPraisedThenLeavesAfterItsPause) {
    NewGame(3);
    CKarta& a = First(1);
    CKarta& b = Second(1);
    Click(b);
    Click(a);
    const std::string name = a.name;
    EXPECT_EQ(host.log, (std::vector<std::string>{"repaint", "repaint", "show " + name, "speak " + name, "repaint"}));
    // Gone from the board and from the back buffer, but the game waits for the pause.
    EXPECT_FALSE(a.InPlay());
    EXPECT_FALSE(b.InPlay());
    EXPECT_EQ(host.backBuffer.Pixel(a.Place().Left + 5, a.Place().Top + 5), kBackgroundColour);
    EXPECT_EQ(game->Remaining(), 4);
    EXPECT_FALSE(game->InputEnabled());
    Pass(CKarta::kMatchMs - 1);
    EXPECT_EQ(host.Count("hide " + name), 0);
    Pass(1);
    EXPECT_EQ(host.Count("hide " + name), 1);
    EXPECT_EQ(host.log.back(), "screen");
    EXPECT_TRUE(game->InputEnabled());
    EXPECT_EQ(game->First(), nullptr);
    EXPECT_EQ(host.Count("stop"), 0);
}

TEST_F(MemoryGameTest, AWrongPairIsCountedAndTurnedBackAfterItsPause) {
    NewGame(3);
    host.backBuffer.GetCanvas().BrushColour = plat::kRed;
    host.backBuffer.GetCanvas().FillRect(plat::Rect{0, 0, 1024, 768});
    CKarta& a = First(0);
    CKarta& b = First(1);
    Click(a);
    Click(b);
    EXPECT_EQ(stats.Zle, 1);
    EXPECT_FALSE(game->InputEnabled());
    EXPECT_EQ(host.Count("show " + a.name) + host.Count("show " + b.name), 0);
    Pass(CKarta::kMissMs - 1);
    EXPECT_FALSE(game->InputEnabled());
    Pass(1);
    EXPECT_TRUE(game->InputEnabled());
    EXPECT_EQ(game->First(), nullptr);
    EXPECT_TRUE(a.InPlay() && b.InPlay());
    // Both backs are in the back buffer again (white: there is no back picture in this folder).
    EXPECT_EQ(host.backBuffer.Pixel(a.Place().Left + 5, a.Place().Top + 5), plat::kWhite);
    EXPECT_EQ(host.backBuffer.Pixel(b.Place().Left + 5, b.Place().Top + 5), plat::kWhite);
}

TEST_F(MemoryGameTest, ClicksDuringThePausesAreNotTakenAsMoves) {
    NewGame(3);
    // During the pause after a wrong pair.
    Click(First(0));
    Click(First(1));
    Pass(600);
    Click(First(2));
    EXPECT_EQ(First(2).turns, 0.0f);
    Pass(600);
    // During the fade-in and the word (they block; the click arrives meanwhile) and the pause
    // after the pair.
    host.duringFadeIn = [&] { Click(First(2)); };
    Click(First(0));
    Click(Second(0));
    Click(Second(2));
    EXPECT_EQ(First(2).turns, 0.0f);
    EXPECT_EQ(Second(2).turns, 0.0f);
    Pass(CKarta::kMatchMs);
    Click(First(2));
    EXPECT_EQ(First(2).turns, 1.0f);
}

TEST_F(MemoryGameTest, ScoresAPairByHowOftenItsCardsHadBeenTurnedUp) {
    struct Case {
        int missesOfFirst, missesOfSecond, correct;
    };
    const Case cases[] = {
        {0, 0, 2},  // both turned up for the first time
        {1, 0, 2},  // 2 and 1
        {2, 0, 1},  // 3 and 1
        {3, 3, 1},  // 4 and 4
        {4, 3, 1},  // 5 and 4
        {4, 4, 0},  // 5 and 5
    };
    for (const Case& c : cases) {
        NewGame(3);
        for (int i = 0; i < c.missesOfFirst; ++i) Miss(First(0), First(1));
        for (int i = 0; i < c.missesOfSecond; ++i) Miss(Second(0), First(1));
        Find(0);
        EXPECT_EQ(stats.Dobre, c.correct) << c.missesOfFirst << ", " << c.missesOfSecond;
        EXPECT_EQ(stats.Zle, c.missesOfFirst + c.missesOfSecond);
    }
}

TEST_F(MemoryGameTest, AHintRaisesTheFirstOfPairCardsByAHalf) {
    NewGame(3);
    // Kind-1 card turned up twice before the hint and once after it: 3.5 against 1.0.
    Miss(First(0), First(1));
    Miss(First(0), First(2));
    game->Hint();
    Find(0);
    EXPECT_EQ(First(0).turns, 3.5f);
    EXPECT_EQ(Second(0).turns, 1.0f);
    EXPECT_EQ(stats.Dobre, 1);
    EXPECT_EQ(stats.Pomoc, 1);
    // Removed kind-1 cards are raised too; kind-2 cards never.
    game->Hint();
    EXPECT_EQ(First(0).turns, 4.0f);
    EXPECT_EQ(Second(2).turns, 0.0f);
    EXPECT_EQ(First(2).turns, 2.0f);
}

TEST_F(MemoryGameTest, AHintWithOneCardUpTurnsItDownAndKeepsItsTurn) {
    NewGame(3);
    CKarta& card = Second(1);
    Click(card);
    game->Hint();
    EXPECT_EQ(game->Turned(), 0);
    EXPECT_EQ(game->First(), nullptr);
    EXPECT_EQ(card.turns, 1.0f);
    // It is a fresh attempt now: the same card can be the first card again.
    Click(card);
    EXPECT_EQ(card.turns, 2.0f);
    EXPECT_EQ(game->First(), &card);
}

TEST_F(MemoryGameTest, AHintShowsTheFacesOnTheWindowForEightyMillisecondsPerCard) {
    WriteJpeg("Data/Intf/Spec/blkcard0.xji", 70, 95, plat::kBlue);
    for (int pairs : {3, 10}) {
        NewGame(pairs);
        host.log.clear();
        host.window.GetCanvas().BrushColour = plat::kRed;
        host.window.GetCanvas().FillRect(plat::Rect{0, 0, 1024, 768});
        // The faces (white blank pictures here) are drawn before the pause.
        const plat::Rect place = First(0).Place();
        plat::Colour during = 0;
        host.duringPause = [&](int) { during = host.window.Pixel(place.Left + 3, place.Top + 3); };
        game->Hint();
        EXPECT_EQ(host.log, (std::vector<std::string>{"pause " + std::to_string(pairs * 2 * 80)}));
        EXPECT_EQ(during, plat::kWhite);
        EXPECT_TRUE(Near(host.window.Pixel(place.Left + 3, place.Top + 3), plat::kBlue));  // the back
    }
}

TEST_F(MemoryGameTest, TheHintPauseCountsOnlyTheCardsInPlay) {
    NewGame(3);
    Find(0);
    host.log.clear();
    game->Hint();
    EXPECT_EQ(host.log, (std::vector<std::string>{"pause 320"}));
}

TEST_F(MemoryGameTest, TheLastPairEndsTheGameAfterItsPauseNotAtTheClick) {
    NewGame(3);
    Find(0);
    Find(1);
    Click(First(2));
    Click(Second(2));
    EXPECT_TRUE(game->IsFinished());
    EXPECT_EQ(host.Count("stop"), 0);
    Pass(CKarta::kMatchMs - 1);
    EXPECT_EQ(host.Count("stop"), 0);
    Pass(1);
    EXPECT_EQ(host.Count("stop"), 1);
    EXPECT_EQ(stats.Dobre, 6);
    EXPECT_EQ(stats.Zle, 0);
}

TEST_F(MemoryGameTest, AStoppedGameIgnoresItsPendingTimersAndClicks) {
    NewGame(3);
    Find(0);
    Find(1);
    // The last pair's pause is running when the game is stopped.
    Click(First(2));
    Click(Second(2));
    game->Stop();
    // The stop takes the found pair's large picture down at once; the pause then does nothing more.
    EXPECT_EQ(host.Count("hide " + First(2).name), 1);
    Pass(10 * CKarta::kMatchMs);
    EXPECT_EQ(host.Count("stop"), 0);
    EXPECT_EQ(host.Count("hide " + First(2).name), 1);

    // A wrong pair's pause: the cards are not turned back over what came after.
    NewGame(3);
    Click(First(0));
    Click(First(1));
    game->Stop();
    host.log.clear();
    Pass(10 * CKarta::kMissMs);
    Click(Second(0));
    game->Hint();
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(Second(0).turns, 0.0f);
    EXPECT_EQ(stats.Pomoc, 0);
}

TEST_F(MemoryGameTest, EveryClickOnACardKeepsTheGameCounted) {
    NewGame(3);
    // Two and a half minutes played with the mouse alone, some clicks ignored as moves.
    for (int i = 0; i < 5; ++i) {
        Pass(30000);
        Click(First(0));
    }
    Pass(CStatRec::kIdleMs - 1);
    EXPECT_TRUE(stats.Liczona);
    stats.EndGame();
    EXPECT_TRUE(stats.WriteRecord(false));
}

}  // namespace
}  // namespace memorytest
