// The rules of "Powiedz" without a screen: which words become cards and in which order, what a
// score keeps and counts, what an undo takes back, and each sound's share of words said right.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/CSlowa.h"
#include "games/say/SayCards.h"
#include "games/say/SayRound.h"
#include "play/CUstGry.h"
#include "play/GameOutcomes.h"
#include "platform/Random.h"
#include "support/Paths.h"

namespace {

// Six words, three per sound, one per position except "sos", which has S at both the start and the
// end. The array index is the Entry a SayCard refers to, so sowa is 0 and kasza is 5.
const WordSource kWords[] = {
    {"sowa", "sowa", GL_S | POS_NAGLOS, "_s,o,w,a,", "own:sowa"},
    {"sos", "sos", GL_S | POS_NAGLOS | POS_WYGLOS, "_s,o,_s,", "own:sos"},
    {"osa", "osa", GL_S | POS_SRODGLOS, "o,_s,a,", "own:osa"},
    {"szafa", "szafa", GL_SZ | POS_NAGLOS, "_sz,a,f,a,", "own:szafa"},
    {"kosz", "kosz", GL_SZ | POS_WYGLOS, "k,o,_sz,", "own:kosz"},
    {"kasza", "kasza", GL_SZ | POS_SRODGLOS, "k,a,_sz,a,", "own:kasza"},
};

// Settings for the Powiedz game in which only the sound mask and the position mask change from
// case to case.
CUstGry Settings(uint16_t phonemes, uint16_t positions) {
    CUstGry settings(CUstGry::kPowiedz, "Powiedz");
    settings.Gloski = phonemes;
    settings.Pozycja = positions;
    return settings;
}

// Expected cards follow word order, and each word gives at most one card. With start and end both
// chosen, "sos" gives only a start card; with middle and end chosen it becomes an end card, beside
// osa, kosz and kasza.
TEST(SayCards, OneCardPerFittingWordInItsFirstChosenPosition) {
    const CSlowa words(kWords);
    struct Case {
        const char* what;
        uint16_t phonemes, positions;
        std::vector<SayCard> expected;
    };
    const Case cases[] = {
        {"S at the start", GL_S, POS_NAGLOS, {{0, GL_S, POS_NAGLOS}, {1, GL_S, POS_NAGLOS}}},
        {"S at the end: sos alone", GL_S, POS_WYGLOS, {{1, GL_S, POS_WYGLOS}}},
        {"sos once, at the start", GL_S, POS_NAGLOS | POS_WYGLOS, {{0, GL_S, POS_NAGLOS}, {1, GL_S, POS_NAGLOS}}},
        {"two sounds, middle and end", GL_S | GL_SZ, POS_SRODGLOS | POS_WYGLOS,
         {{1, GL_S, POS_WYGLOS}, {2, GL_S, POS_SRODGLOS}, {4, GL_SZ, POS_WYGLOS}, {5, GL_SZ, POS_SRODGLOS}}},
        {"no word", GL_CZ, POS_ALL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SayCandidates(words, Settings(c.phonemes, c.positions)), c.expected);
    }
}

TEST(SayCards, TheAmountOfTasksGivesTenTwentyOrThirtyWords) {
    EXPECT_EQ(SayWordCount(CUstGry::kMalo), 10);
    EXPECT_EQ(SayWordCount(CUstGry::kSrednio), 20);
    EXPECT_EQ(SayWordCount(CUstGry::kDuzo), 30);
}

// However the shuffle falls, each round holds every word once and no word comes twice in a row.
TEST(SayCards, NoWordComesAgainBeforeEveryWordHasCome) {
    // Four distinct entries dealt into ten cards make rounds of 4, 4 and 2 cards, starting at
    // indexes 0, 4 and 8; the last round expects two distinct entries.
    std::vector<SayCard> candidates;
    for (int i = 0; i < 4; ++i) candidates.push_back({i, GL_S, POS_NAGLOS});
    for (int seed = 1; seed <= 40; ++seed) {
        // Seeding the framework generator makes each of the forty deals repeatable, so a failure
        // names a seed that reproduces it.
        plat::FrameworkRandom().Seed(seed);
        const std::vector<SayCard> dealt = DealCards(candidates, 10);
        ASSERT_EQ(dealt.size(), 10u);
        for (size_t start = 0; start < dealt.size(); start += 4) {
            std::set<int> round;
            for (size_t i = start; i < std::min(dealt.size(), start + 4); ++i) round.insert(dealt[i].Entry);
            EXPECT_EQ(round.size(), std::min<size_t>(4, dealt.size() - start)) << "seed " << seed;
        }
        // Checked over the whole deal, so the border between rounds, such as indexes 3 and 4, is
        // covered too.
        for (size_t i = 1; i < dealt.size(); ++i) EXPECT_NE(dealt[i].Entry, dealt[i - 1].Entry) << "seed " << seed;
    }
    // With no candidates nothing is dealt, yet a single candidate still fills all three cards, so
    // the no-repeat rule gives way when only one word exists.
    EXPECT_TRUE(DealCards({}, 10).empty());
    EXPECT_EQ(DealCards({{3, GL_S, POS_NAGLOS}}, 3).size(), 3u);
}

// Counts each outcome call; TakeBack lowers the counter of its kind, with Hint and Correct matched
// by name and any other answer taken as wrong.
struct Counted : GameOutcomes {
    int activity = 0, hints = 0, right = 0, wrong = 0;
    void NoteActivity() override { ++activity; }
    void AddHint() override { ++hints; }
    void AddCorrect() override { ++right; }
    void AddWrong() override { ++wrong; }
    void TakeBack(Answer answer) override {
        (answer == Answer::Hint ? hints : answer == Answer::Correct ? right : wrong) -= 1;
    }
};

// words_ and counted_ are declared before round_, so both exist when round_ is built with
// references to them; dir_ gives an AttemptStore a writable folder.
class SayRoundTest : public testing::Test {
protected:
    CSlowa words_{kWords};
    Counted counted_;
    SayRound round_{counted_, words_};
    testsupport::TempDir dir_;
};

TEST_F(SayRoundTest, EachScoreIsKeptAndCountedAndTheUndoTakesTheLastBack) {
    AttemptStore store(dir_.Path());
    round_.Start({{0, GL_S, POS_NAGLOS}, {3, GL_SZ, POS_NAGLOS}, {1, GL_S, POS_NAGLOS}}, "s1", &store);
    EXPECT_TRUE(round_.Score(AttemptScore::Right, "s1-01-sowa.wav", 1000));
    // Nearly is counted as a hint (the next test shows hints rising to 1), so undoing it must
    // bring hints back to 0.
    EXPECT_TRUE(round_.Score(AttemptScore::Nearly, "", 2000));
    EXPECT_EQ(store.All().size(), 2u);

    // Undo takes back the latest score, the Nearly on szafa: the round returns to index 1 and the
    // store drops the second attempt.
    const std::optional<SayRound::Scored> undone = round_.Undo();
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->Card.Entry, 3);
    EXPECT_EQ(round_.CurrentIndex(), 1);
    EXPECT_EQ(round_.Current()->Entry, 3);
    EXPECT_EQ(store.All().size(), 1u);
    EXPECT_EQ(counted_.hints, 0);

    EXPECT_TRUE(round_.Score(AttemptScore::Wrong, "", 3000));
    EXPECT_FALSE(round_.Finished());
    EXPECT_TRUE(round_.Score(AttemptScore::Right, "", 4000));
    EXPECT_TRUE(round_.Finished());
    EXPECT_TRUE(round_.Score(AttemptScore::Wrong, "", 5000)) << "a finished game takes no more scores";

    const std::vector<Attempt> kept = store.All();
    ASSERT_EQ(kept.size(), 3u);
    const struct {
        const char* word;
        const char* phoneme;
        AttemptScore score;
        const char* recording;
    } expected[] = {{"sowa", "S", AttemptScore::Right, "s1-01-sowa.wav"},
                    {"szafa", "SZ", AttemptScore::Wrong, ""},
                    {"sos", "S", AttemptScore::Right, ""}};
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].Word, expected[i].word);
        EXPECT_EQ(kept[i].Phoneme, expected[i].phoneme);
        EXPECT_EQ(kept[i].Position, "nagłos");
        EXPECT_EQ(kept[i].Session, "s1");
        EXPECT_EQ(kept[i].Score, expected[i].score);
        EXPECT_EQ(kept[i].Recording, expected[i].recording);
    }
    // Two rights and one wrong match the three kept attempts, so the score given after the end was
    // neither kept nor counted.
    EXPECT_EQ(counted_.right, 2);
    EXPECT_EQ(counted_.wrong, 1);
    EXPECT_EQ(counted_.hints, 0);
    EXPECT_EQ(counted_.activity, 5);
    // S counts sowa and sos, both right, so 2 of 2 is 100%; SZ counts only the Wrong on szafa,
    // because the undone Nearly is gone, giving 0 of 1.
    EXPECT_EQ(SharesText(round_.Shares()), "S – nagłos: 2 z 2 (100%) · SZ – nagłos: 0 z 1 (0%)");
}

// An undone score gives its card back with the attempt's recording, so the take is not lost.
TEST_F(SayRoundTest, AnUndoneCardKeepsItsRecording) {
    round_.Start({{0, GL_S, POS_NAGLOS}, {1, GL_S, POS_NAGLOS}}, "s2", nullptr);
    round_.Score(AttemptScore::Nearly, "s2-01-sowa.wav", 1);
    EXPECT_EQ(counted_.hints, 1);
    ASSERT_TRUE(round_.Undo());
    EXPECT_EQ(round_.RecordingOfUndone(), "s2-01-sowa.wav");
    EXPECT_EQ(counted_.hints, 0);
    // Only one score was given, so after one undo the optional comes back empty.
    EXPECT_FALSE(round_.Undo()) << "nothing is left to take back";
}

TEST_F(SayRoundTest, AStoreThatCannotKeepScoresSaysWhyAndTheGameGoesOn) {
    // The folder "nie-ma" under the temporary directory is not created here, so writing an attempt
    // fails.
    AttemptStore store(dir_ / "nie-ma");
    round_.Start({{0, GL_S, POS_NAGLOS}, {1, GL_S, POS_NAGLOS}}, "s3", &store);
    // Score returns false when the store fails, yet the answer is still counted and the round
    // moves on.
    EXPECT_FALSE(round_.Score(AttemptScore::Right, "", 1));
    EXPECT_NE(round_.StoreError().find("Nie można zapisać oceny"), std::string::npos) << round_.StoreError();
    EXPECT_FALSE(round_.Score(AttemptScore::Nearly, "", 2));
    EXPECT_TRUE(round_.Finished());
    EXPECT_EQ(counted_.right, 1);
    EXPECT_EQ(counted_.hints, 1);
    // Shares come from the round, not the store: a Right and a Nearly make 1 right of 2, which is
    // 50%.
    EXPECT_EQ(SharesText(round_.Shares()), "S – nagłos: 1 z 2 (50%)");
}

TEST(SayShares, ThePercentIsRounded) {
    // The fields are sound, position, total and right: 2 of 3 is 66.7%, shown as 67, so the
    // percent is rounded rather than cut. An empty list gives an empty text.
    EXPECT_EQ(SharesText({{GL_SS, POS_WYGLOS, 3, 2}}), "Ś – wygłos: 2 z 3 (67%)");
    EXPECT_EQ(SharesText({}), "");
}

}  // namespace
