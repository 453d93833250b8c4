// What a game tells its statistics while it is played: the child did something, asked for help,
// answered right or wrong. The game's rules and its form report through this alone; the session
// behind it decides what is counted.
#pragma once

class GameOutcomes {
public:
    virtual ~GameOutcomes() = default;
    // The child did something: the game is not idle.
    virtual void NoteActivity() = 0;
    virtual void AddHint() = 0;
    virtual void AddCorrect() = 0;
    virtual void AddWrong() = 0;

    // The therapist takes back a score she gave ("Powiedz"): the answer no longer counts.
    enum class Answer { Hint, Correct, Wrong };
    virtual void TakeBack(Answer answer) = 0;
};
