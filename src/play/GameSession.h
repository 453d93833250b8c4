// The one way from a game to the statistics and to its end, and the only code that talks to the
// statistics store: counting begins with a new game, the child's actions and answers are counted,
// and the end writes exactly one record, shows the summary modally and runs its answer (1 a new
// game in the same form, 2 back to the menu, anything else back to the game). Every game form
// holds one.
#pragma once

#include <functional>
#include <string>

#include "play/GameOutcomes.h"
#include "play/GameServices.h"

namespace plat {
class Form;
}
class CStatRec;
class CUstGry;
class TFormKoniecGry;

class GameSession : public GameOutcomes {
public:
    // form: the game form, closed on answer 2. services: the store and the summary, borrowed.
    // newGame: the form's new-game action (answer 1). completed: whether every task of the running
    // game is solved, asked at its end.
    GameSession(plat::Form& form, const GameServices& services, std::function<void()> newGame,
                std::function<bool()> completed);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // A new game with these settings: statistics BeginGame, and the game is running.
    void Begin(CUstGry& settings);
    // The child did something: the idle timer of the statistics starts again.
    void NoteActivity() override;
    void AddHint() override;
    void AddCorrect() override;
    void AddWrong() override;
    void TakeBack(Answer answer) override;

    // The game's own line for its summary, asked at each end; none by default.
    void SetSummaryDetail(std::function<std::string()> detail) { detail_ = std::move(detail); }

    // The stop action and the game's own end. The first end of a game takes its end time and
    // writes its one record; every end then shows the summary and runs its answer. Nothing happens
    // while the summary is up. Inside a HoldStops scope the end is remembered and runs once, when
    // the outermost scope closes.
    void End();

    // True from Begin until the game's end.
    bool Running() const { return running_; }

    // Keeps ends out of a handler that waits or animates; an end asked for meanwhile runs once,
    // after it.
    class StopHold {
    public:
        explicit StopHold(GameSession& session) : session_(session) { ++session_.holds_; }
        ~StopHold();
        StopHold(const StopHold&) = delete;
        StopHold& operator=(const StopHold&) = delete;

    private:
        GameSession& session_;
    };
    [[nodiscard]] StopHold HoldStops() { return StopHold(*this); }
    bool StopPending() const { return endPending_; }

private:
    void FinishCounting();
    void ShowSummaryAndAnswer();

    plat::Form& form_;
    CStatRec* stats_;
    TFormKoniecGry* summary_;
    std::function<void()> newGame_;
    std::function<bool()> completed_;
    std::function<std::string()> detail_;
    bool running_ = false;
    int holds_ = 0;
    bool endPending_ = false;
};
