// A letter dropped into the answer row: whether it is right in its slot and stays fixed there, and,
// over every state the row can be in after it, what is counted, whether the wrong letters fly back
// and whether the word is spelt.
#include "games/scribe/ScribeDrop.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace {

using ScribeDrop::Decision;
using ScribeDrop::Row;

struct Case {
    const char* Name;
    Row After;
    Decision Expected;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

// Decision: wrong answer, take back the wrong letters, word completed.
constexpr std::array kCases{
    Case{"RightLetterRowNotFull", {true, false, false}, {false, false, false}},
    Case{"RightLetterCompletesTheWord", {true, true, true}, {false, false, true}},
    Case{"RightLetterFillsARowWithAWrongOne", {true, true, false}, {false, true, false}},
    Case{"WrongLetterRowNotFull", {false, false, false}, {true, false, false}},
    Case{"WrongLetterFillsTheRow", {false, true, false}, {true, true, false}},
};

class ScribeDropCase : public testing::TestWithParam<Case> {};

TEST_P(ScribeDropCase, Decides) {
    const Case& c = GetParam();
    const Decision got = ScribeDrop::Decide(c.After);
    EXPECT_EQ(got.WrongAnswer, c.Expected.WrongAnswer);
    EXPECT_EQ(got.TakeBackWrong, c.Expected.TakeBackWrong);
    EXPECT_EQ(got.WordCompleted, c.Expected.WordCompleted);
}

INSTANTIATE_TEST_SUITE_P(ScribeDrop, ScribeDropCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.Name; });

struct LandingCase {
    const char* Name;
    const char* Letter;
    const char* SlotLetter;
    bool RowFixesRight;
    bool Right, Fixed;
};
void PrintTo(const LandingCase& c, std::ostream* out) { *out << c.Name; }

constexpr std::array kLandings{
    LandingCase{"OwnLetterFixed", "s", "s", true, true, true},
    LandingCase{"OwnLetterInARowThatDoesNotFix", "s", "s", false, true, false},
    LandingCase{"OwnDigraph", "sz", "sz", true, true, true},
    LandingCase{"AnotherLetterIsNeverFixed", "a", "s", true, false, false},
    LandingCase{"TheLetterWithoutItsMark", "s", "ś", true, false, false},
    LandingCase{"HalfOfADigraph", "s", "sz", true, false, false},
    LandingCase{"ADigraphForItsFirstLetter", "sz", "s", true, false, false},
    LandingCase{"TheOtherSpellingOfTheSound", "rz", "ż", true, false, false},
};

class LandingCaseTest : public testing::TestWithParam<LandingCase> {};

TEST_P(LandingCaseTest, Judges) {
    const LandingCase& c = GetParam();
    const ScribeDrop::Landing got = ScribeDrop::Judge(c.Letter, c.SlotLetter, c.RowFixesRight);
    EXPECT_EQ(got.Right, c.Right);
    EXPECT_EQ(got.Fixed, c.Fixed);
}

INSTANTIATE_TEST_SUITE_P(ScribeLanding, LandingCaseTest, testing::ValuesIn(kLandings),
                         [](const testing::TestParamInfo<LandingCase>& info) { return info.param.Name; });

}  // namespace
