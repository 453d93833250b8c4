#include "games/memory/PairRule.h"

namespace memory {

// A pair found with little searching scores two right answers, one found after some searching
// one, and one found after long searching none; a miss is one wrong answer.
PairOutcome JudgePair(const TurnedCard& first, const TurnedCard& second) {
    PairOutcome outcome;
    if (first.Word != second.Word) {
        outcome.WrongAnswers = 1;
        return outcome;
    }
    outcome.Result = PairResult::Pair;
    if (first.Turns <= 4.0f || second.Turns <= 4.0f) ++outcome.RightAnswers;
    if (first.Turns <= 2.0f && second.Turns <= 2.0f) ++outcome.RightAnswers;
    return outcome;
}

}  // namespace memory
