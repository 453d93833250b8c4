// The rules of a letter dropped into the answer row: what it counts and what the board does
// next, decided from the drop and the row after it, so the rules can be checked without a screen
// and the form only carries them out.
#pragma once

#include <string_view>

namespace ScribeDrop {

// A letter that has landed in a slot: right when it is the slot's own letter (so two blocks of one
// letter fit either slot that expects it); a right letter stays fixed there when the row fixes
// right letters, a wrong one never does.
struct Landing {
    bool Right = false;
    bool Fixed = false;
};
Landing Judge(std::string_view letter, std::string_view slotLetter, bool rowFixesRight);

struct Row {
    bool Correct = false;     // the letter went into the slot of its own letter
    bool AllFilled = false;   // every slot of the row holds a letter now
    bool AllCorrect = false;  // every slot holds its own letter
};

struct Decision {
    // A wrong answer: the error sound, and one wrong answer counted.
    bool WrongAnswer = false;
    // A full row with a wrong letter: the wrong letters fly back, with the error sound.
    bool TakeBackWrong = false;
    // The word is spelt: the praise, the word said, and the task solved.
    bool WordCompleted = false;
};

Decision Decide(const Row& row);

}  // namespace ScribeDrop
