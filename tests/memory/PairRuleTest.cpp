// The second card of an attempt over the cases of the two cards: two words are a wrong answer, one
// word is a pair scoring two, one or no right answers by how often its cards had been turned up.
#include "games/memory/PairRule.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace {

using memory::PairResult;
using memory::TurnedCard;

struct PairCase {
    const char* Name;
    TurnedCard First, Second;
    PairResult Result;
    int Right, Wrong;
};
void PrintTo(const PairCase& c, std::ostream* out) { *out << c.Name; }

constexpr std::array kCases{
    PairCase{"TwoWordsAtOnce", {"sanki", 1.0f}, {"szafa", 1.0f}, PairResult::NotAPair, 0, 1},
    PairCase{"TwoWordsAfterLongSearching", {"sanki", 9.0f}, {"szafa", 7.0f}, PairResult::NotAPair, 0, 1},
    PairCase{"TwoWordsThatDifferByOneLetter", {"kasa", 1.0f}, {"kasza", 1.0f}, PairResult::NotAPair, 0, 1},
    PairCase{"PairAtOnce", {"sanki", 1.0f}, {"sanki", 1.0f}, PairResult::Pair, 2, 0},
    PairCase{"PairBothTurnedTwice", {"sanki", 2.0f}, {"sanki", 2.0f}, PairResult::Pair, 2, 0},
    PairCase{"PairWithAHintOverTwo", {"sanki", 2.5f}, {"sanki", 1.0f}, PairResult::Pair, 1, 0},
    PairCase{"PairBothTurnedFourTimes", {"sanki", 4.0f}, {"sanki", 4.0f}, PairResult::Pair, 1, 0},
    PairCase{"PairOneSoughtLong", {"sanki", 9.0f}, {"sanki", 3.0f}, PairResult::Pair, 1, 0},
    PairCase{"PairJustOverFour", {"sanki", 4.5f}, {"sanki", 5.0f}, PairResult::Pair, 0, 0},
    PairCase{"PairAfterLongSearching", {"sanki", 10.0f}, {"sanki", 8.0f}, PairResult::Pair, 0, 0},
};

class PairRuleCase : public testing::TestWithParam<PairCase> {};

TEST_P(PairRuleCase, Judges) {
    const PairCase& c = GetParam();
    for (const bool swapped : {false, true}) {
        const memory::PairOutcome got = swapped ? memory::JudgePair(c.Second, c.First) : memory::JudgePair(c.First, c.Second);
        EXPECT_EQ(got.Result, c.Result) << "swapped " << swapped;
        EXPECT_EQ(got.RightAnswers, c.Right) << "swapped " << swapped;
        EXPECT_EQ(got.WrongAnswers, c.Wrong) << "swapped " << swapped;
    }
}

INSTANTIATE_TEST_SUITE_P(PairRule, PairRuleCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PairCase>& info) { return info.param.Name; });

}  // namespace
