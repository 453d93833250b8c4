// What each result of a click on the row counts: only the odd card found and a wrong card are
// answers; a click beside the cards or on a solved task counts nothing, and no click is a hint.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "games/oddoneout/CgraNiep_Karty.h"
#include "play/GameOutcomes.h"

namespace {

using Result = CgraNiep_Karty::ClickResult;

struct Counted {
    int Activity = 0, Hints = 0, Right = 0, Wrong = 0;
    bool operator==(const Counted&) const = default;
};
void PrintTo(const Counted& c, std::ostream* out) {
    *out << "activity " << c.Activity << ", hints " << c.Hints << ", right " << c.Right << ", wrong " << c.Wrong;
}

class Recorder : public GameOutcomes {
public:
    void NoteActivity() override { ++counted.Activity; }
    void AddHint() override { ++counted.Hints; }
    void AddCorrect() override { ++counted.Right; }
    void AddWrong() override { ++counted.Wrong; }
    void TakeBack(Answer) override { ADD_FAILURE() << "this game never takes an answer back"; }
    Counted counted;
};

struct Case {
    const char* Name;
    Result Click;
    Counted Expected;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

// Activity, hints, right, wrong.
constexpr std::array kCases{
    Case{"OddFound", Result::OddFound, {0, 0, 1, 0}},
    Case{"WrongCard", Result::WrongCard, {0, 0, 0, 1}},
    Case{"NoCard", Result::NoCard, {0, 0, 0, 0}},
    Case{"AlreadySolved", Result::AlreadySolved, {0, 0, 0, 0}},
};

class CountClickCase : public testing::TestWithParam<Case> {};

TEST_P(CountClickCase, Counts) {
    const Case& c = GetParam();
    Recorder outcomes;
    CgraNiep_Karty::CountClick(c.Click, outcomes);
    EXPECT_EQ(outcomes.counted, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(CountClick, CountClickCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.Name; });

}  // namespace
