// The diver's stage plans and words from the real catalogue: records per level, correct rafts
// per group, the pattern's order, contrast words on wrong rafts, and the checks before a game.
#include "games/diver/CNurGra.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "app/CDisplay.h"
#include "content/CSlowa.h"
#include "games/diver/CZuvadRura.h"
#include "play/CUstGry.h"
#include "platform/Bitmap.h"
#include "platform/Random.h"

namespace {

// Gloski is a mask of GL_ flags, which the cases below combine with |; Poziom defaults to level 1.
CUstGry Settings(uint16_t gloski, uint16_t pozycja, int16_t poziom = 1) {
    CUstGry ust(CUstGry::kZuvad, "Zuvad");
    ust.Gloski = gloski;
    ust.Pozycja = pozycja;
    ust.Poziom = poziom;
    return ust;
}

// A plan for Ś at the start of words (five Ś words; S and SZ as contrast).
struct PlanFixture {
    CSlowa slowa{OriginalWords()};
    CNurGra plan;
    CUstGry ust = Settings(GL_SS, POS_NAGLOS);
    PlanFixture() {
        // Seeding the shared random source before Prepare makes the fixture's plan the same on
        // every run.
        plat::FrameworkRandom().Seed(7);
        plan.Prepare(slowa, ust);
        EXPECT_TRUE(plan.HasEnoughWords(slowa, ust));
    }
    void Build(int level) { plan.BuildGame(slowa, level, ust.Pozycja); }
};

TEST(CNurGra, RecordsPerLevel) {
    // Levels 1 to 3 give 8, 12 and 16 records; levels 0 and 4 give none. After building,
    // StageIndex is 0 and Completed is false either way.
    const std::pair<int, int> levels[] = {{1, 8}, {2, 12}, {3, 16}, {0, 0}, {4, 0}};
    for (const auto& [level, records] : levels) {
        PlanFixture f;
        f.Build(level);
        EXPECT_EQ(f.plan.Stages.Count(), records) << "level " << level;
        EXPECT_EQ(f.plan.StageIndex, 0);
        EXPECT_FALSE(f.plan.Completed);
    }
}

TEST(CNurGra, AnUnknownLevelSetsUpNoStage) {
    PlanFixture f;
    f.Build(5);
    CDisplay display(plat::Size{800, 600});
    plat::Bitmap buffer(800, 600), background(800, 600);
    CZuvadRura a(buffer, background, display, nullptr, 0, 46, 507, 72, 98);
    CZuvadRura b(buffer, background, display, nullptr, 100, 46, 507, 72, 98);
    CZuvadRura c(buffer, background, display, nullptr, 200, 46, 507, 72, 98);
    CZuvadRura d(buffer, background, display, nullptr, 300, 46, 507, 72, 98);
    const std::array<CZuvadRura*, 4> pipes{&a, &b, &c, &d};
    // With no records for level 5, SetupStage leaves every pipe without rafts.
    f.plan.SetupStage(pipes);
    EXPECT_EQ(a.Rafts.Count(), 0);
    EXPECT_FALSE(f.plan.HasStage());
    EXPECT_FALSE(f.plan.IsLastStage());
}

TEST(CNurGra, LevelOnePlanFollowsTheTable) {
    PlanFixture f;
    f.Build(1);
    const int speeds[] = {1, -1, 1, -1, 1, -1, 1, -1};
    // Each entry is an index into Patterns(); the record's pattern must come from that group.
    const int groups[] = {0, 0, 0, 0, 1, 1, 2, 1};
    for (int i = 0; i < 8; ++i) {
        const SRuraWGrze& r = f.plan.Stages[i];
        EXPECT_EQ(r.Speed, speeds[i]) << i;
        EXPECT_EQ(r.Phoneme, GL_SS);
        bool inGroup = false;
        // The check goes by address, so the record must point into the shared pattern table, not
        // hold a copy.
        for (const auto& pattern : CNurGra::Patterns()[groups[i]]) inGroup = inGroup || &pattern == r.Pattern;
        EXPECT_TRUE(inGroup) << i;
    }
    EXPECT_FALSE(f.plan.IsLastStage());
    f.plan.StageIndex = 1;
    // Eight records over four pipes make two stages, so index 1 is the last.
    EXPECT_TRUE(f.plan.IsLastStage());
}

TEST(CNurGra, CorrectRaftsCarryThePhonemeAndWrongOnesItsContrast) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        PlanFixture f;
        // Reseeded after the fixture's Prepare, so BuildGame draws differently for each of the 20
        // seeds.
        plat::FrameworkRandom().Seed(seed);
        f.Build(3);
        for (int i = 0; i < f.plan.Stages.Count(); ++i) {
            const SRuraWGrze& r = f.plan.Stages[i];
            int correct = 0;
            for (int k = 0; k < SRuraWGrze::kRafts; ++k) {
                ASSERT_NE(r.Words[k], nullptr);
                // The word's phoneme bits, compared against the single phoneme flags below.
                const int phoneme = r.Words[k]->flags & GL_ALL;
                // A true pattern entry marks a correct raft, which must carry Ś; a false one must
                // carry S or SZ.
                if ((*r.Pattern)[k]) {
                    ++correct;
                    EXPECT_EQ(phoneme, GL_SS);
                } else {
                    EXPECT_TRUE(phoneme == GL_S || phoneme == GL_SZ) << phoneme;
                }
            }
            // CorrectCount must equal the number of true entries in the record's pattern.
            EXPECT_EQ(correct, r.CorrectCount);
        }
    }
}

TEST(CNurGra, GroupsGiveTheirNumbersOfCorrectRafts) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        PlanFixture f;
        plat::FrameworkRandom().Seed(seed);
        f.plan.AddPipe(f.slowa, 2, 1, GL_SS, POS_NAGLOS);
        f.plan.AddPipe(f.slowa, 0, 1, GL_SS, POS_NAGLOS);
        // The second argument picks the pattern group. Group 2 always gives 3 correct rafts, and
        // group 0 gives 4 or 5 depending on the draw.
        EXPECT_EQ(f.plan.Stages[0].CorrectCount, 3);
        EXPECT_TRUE(f.plan.Stages[1].CorrectCount == 4 || f.plan.Stages[1].CorrectCount == 5);
    }
}

TEST(CNurGra, PatternOrderDecidesWhichRaftGetsWhichWord) {
    PlanFixture f;
    // Group 0, pattern 2 is 0 1 1 0 0 1 1 1.
    for (uint32_t seed = 1; seed < 200; ++seed) {
        plat::FrameworkRandom().Seed(seed);
        // Emptied so that each seed's record is always Stages[0].
        f.plan.Stages.SetCount(0);
        f.plan.AddPipe(f.slowa, 0, 1, GL_SS, POS_NAGLOS);
        // Seeds are skipped until pattern 2 of group 0 is drawn; if none of 199 seeds draws it,
        // the test fails.
        if (f.plan.Stages[0].Pattern != &CNurGra::Patterns()[0][2]) continue;
        // The pattern starts 0 1, so raft 0 holds a contrast word and raft 1 an Ś word.
        EXPECT_NE(f.plan.Stages[0].Words[0]->flags & (GL_S | GL_SZ), 0);
        EXPECT_EQ(f.plan.Stages[0].Words[1]->flags & GL_SS, GL_SS);
        return;
    }
    FAIL() << "pattern 2 never chosen";
}

TEST(CNurGra, StagesHandTheirRecordsToThePipes) {
    PlanFixture f;
    f.Build(1);
    CDisplay display(plat::Size{1024, 768});
    plat::Bitmap buffer(1024, 768), background(1024, 768);
    std::array<std::unique_ptr<CZuvadRura>, 4> owned;
    std::array<CZuvadRura*, 4> pipes{};
    for (int i = 0; i < 4; ++i) {
        owned[i] = std::make_unique<CZuvadRura>(buffer, background, display, nullptr, 260 + 139 * i, 60, 649, 93, 126);
        pipes[i] = owned[i].get();
    }
    // Each pipe receives the record with its own index and takes that record's Speed.
    f.plan.SetupStage(pipes);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pipes[i]->Rafts.Count(), 8);
        EXPECT_EQ(pipes[i]->Speed, f.plan.Record(i).Speed);
    }
    // The next stage keeps the eight raft records and their places.
    std::vector<int> ys;
    for (auto* raft : pipes[0]->Rafts) ys.push_back(raft->Y);
    const CZuvadRura::STratwa* first = pipes[0]->Rafts.First()->Value;
    f.plan.StageIndex = 1;
    pipes[0]->SetSpeed(0);
    f.plan.SetupStage(pipes);
    EXPECT_EQ(pipes[0]->Rafts.Count(), 8);
    // The next stage reuses the same raft objects in the same order and only gives them the new
    // record's words.
    EXPECT_EQ(pipes[0]->Rafts.First()->Value, first);
    EXPECT_EQ(pipes[0]->Rafts.First()->Value->Word, f.plan.Record(0).Words[0]);
}

struct CheckCase {
    const char* what;
    uint16_t gloski, pozycja;
    bool enough;
    std::vector<int32_t> phonemes;
};

TEST(CNurGra, HasEnoughWordsKeepsThePhonemesThatCanBeFilled) {
    // No Ź words and no Ś words inside words fail the check. In a combined mask the failing
    // phoneme is dropped and the one that can be filled is kept.
    const CheckCase cases[] = {
        {"defaults", GL_SS, POS_NAGLOS, true, {GL_SS}},
        {"no words for Ź", GL_ZZZ, POS_NAGLOS, false, {}},
        {"Ś inside words", GL_SS, POS_SRODGLOS, false, {}},
        {"Ś anywhere", GL_SS, POS_ALL, true, {GL_SS}},
        {"SZ against S", GL_SZ, POS_NAGLOS, true, {GL_SZ}},
        {"S against SZ", GL_S, POS_NAGLOS, true, {GL_S}},
        {"Ź fails, Ś stays", GL_SS | GL_ZZZ, POS_NAGLOS, true, {GL_SS}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        CSlowa slowa{OriginalWords()};
        CNurGra plan;
        const CUstGry ust = Settings(c.gloski, c.pozycja);
        plan.Prepare(slowa, ust);
        EXPECT_EQ(plan.HasEnoughWords(slowa, ust), c.enough);
        // The usable phonemes are in the first PhonemeCount slots of Phonemes.
        EXPECT_EQ(std::vector<int32_t>(plan.Phonemes.begin(), plan.Phonemes.begin() + plan.PhonemeCount), c.phonemes);
    }
}

TEST(CNurGra, OnePhonemeThatFailsLeavesTheOtherOnEveryPipe) {
    CSlowa slowa{OriginalWords()};
    CNurGra plan;
    const CUstGry ust = Settings(GL_SS | GL_ZZZ, POS_NAGLOS);
    plan.Prepare(slowa, ust);
    ASSERT_TRUE(plan.HasEnoughWords(slowa, ust));
    plan.BuildGame(slowa, 2, ust.Pozycja);
    // With Ź dropped in Prepare, every record of the game uses Ś.
    for (const SRuraWGrze& r : plan.Stages) EXPECT_EQ(r.Phoneme, GL_SS);
}

}  // namespace
