// What the second card of an attempt comes to: two cards of one word are a pair, which leaves the
// board and scores by how little the child searched for it; two different words are a wrong answer
// and turn back. Decided on the two cards alone, so the form only draws and speaks what it says.
#pragma once

#include <string_view>

namespace memory {

struct TurnedCard {
    std::string_view Word;
    float Turns = 0.0f;  // how often it has been turned up, this turn included (hints add half)
};

enum class PairResult { Pair, NotAPair };

struct PairOutcome {
    PairResult Result = PairResult::NotAPair;
    int RightAnswers = 0;
    int WrongAnswers = 0;
};

PairOutcome JudgePair(const TurnedCard& first, const TurnedCard& second);

}  // namespace memory
