// The window answers while a found pair's word is said: presses made meanwhile are taken at once
// and dropped, not run afterwards, and Esc made meanwhile ends the game right after the word.
#include <gtest/gtest.h>

#include <stdexcept>

#include "MemoryRun.h"
#include "games/memory/CKarta.h"
#include "games/memory/graMemory.h"
#include "play/TFormKoniecGry.h"

namespace memorye2e {
namespace {

int64_t Now() { return plat::App().GetClock().NowMs(); }

// The length of the last word said with waiting: a pair's word.
int64_t LastWordMs(const MemoryRun& run) {
    const auto& sounds = run.App().Sounds();
    for (auto s = sounds.rbegin(); s != sounds.rend(); ++s)
        if (s->Wait && s->Path.starts_with("Data/Smd/")) return s->LengthMs;
    return 0;
}

std::pair<CKarta*, CKarta*> PairInPlay() {
    for (int slot = 0; slot < MemoryRun::Game().SlotCount(); ++slot) {
        CKarta* card = MemoryRun::Game().Card(slot);
        if (card->InPlay() && card->kind == CKarta::kFirstOfPair) return MemoryRun::PairOf(slot);
    }
    throw std::logic_error("no pair left");
}

CKarta* CardOfAnotherWord(const CKarta& card) {
    for (int slot = 0; slot < MemoryRun::Game().SlotCount(); ++slot) {
        CKarta* other = MemoryRun::Game().Card(slot);
        if (other->InPlay() && other->name != card.name) return other;
    }
    throw std::logic_error("one word only");
}

TEST(MemoryBusy, PressesWhileAPairsWordIsSaidAreDroppedAndEscComesRightAfterIt) {
    if (!MemoryRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    MemoryRun run(800, 600);
    int64_t start = 0, pairMs = 0;  // the pair's action less its word
    run.Step([&] { run.StartMemoryFromMenu(); });
    run.Step([&] {
        const auto [a, b] = PairInPlay();
        run.ClickCard(*a);
        start = Now();
        run.ClickCard(*b);
    });
    run.Step([&] {
        pairMs = Now() - start - LastWordMs(run);
        EXPECT_GT(pairMs, 0);
        run.Wait(CKarta::kMatchMs);
    });
    run.Step([&] {
        const auto [a, b] = PairInPlay();
        CKarta* other = CardOfAnotherWord(*a);
        run.ClickCard(*a);
        start = Now();
        run.ClickCard(*b);
        run.Meanwhile(start + 50, 60, 10, [&](int) { run.ClickCard(*other); });
    });
    run.Step([&] {
        EXPECT_EQ(Now() - start, pairMs + LastWordMs(run));
        EXPECT_LE(run.LongestInputDelayMs(), 10);
        run.Wait(CKarta::kMatchMs);
    });
    run.Step([&] {
        EXPECT_EQ(MemoryRun::Game().Turned(), 0);  // none of the presses meanwhile turned a card
        const auto [a, b] = PairInPlay();
        run.ClickCard(*a);
        start = Now();
        run.ClickCard(*b);
        run.Meanwhile(start + 50, 0, 1, [&](int) { run.PressEsc(); });
    });
    run.Step([&] {
        ASSERT_TRUE(MemoryRun::Summary().Visible());
        EXPECT_LE(Now() - start, pairMs + LastWordMs(run));
        ASSERT_EQ(run.Records().size(), 1u);
        EXPECT_GE(run.Records()[0].Correct, 2);
        run.ClickEnd();
    });
    run.Step([&] { EXPECT_EQ(run.Records().size(), 1u); });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

}  // namespace
}  // namespace memorye2e
