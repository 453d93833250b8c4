#include "games/scribe/ScribeDrop.h"

namespace ScribeDrop {

Landing Judge(std::string_view letter, std::string_view slotLetter, bool rowFixesRight) {
    const bool right = letter == slotLetter;
    return Landing{right, right && rowFixesRight};
}

// Only the letter dropped counts as an answer; a full row of right letters is the word.
Decision Decide(const Row& row) {
    Decision decision;
    if (!row.Correct) {
        decision.WrongAnswer = true;
        decision.TakeBackWrong = row.AllFilled;
        return decision;
    }
    if (!row.AllFilled) return decision;
    if (row.AllCorrect)
        decision.WordCompleted = true;
    else
        decision.TakeBackWrong = true;
    return decision;
}

}  // namespace ScribeDrop
