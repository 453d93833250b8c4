// A letter dropped into the answer row, over every state the row can be in after it: what is
// counted, whether the wrong letters fly back, and whether the word is spelt.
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

}  // namespace
