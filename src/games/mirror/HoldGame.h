// The rules of the mirror's game: the child holds the chosen sibilant on target and the balloon
// rises; a hold that lasts the time to beat (3 s, then 5 s, 7 s, ...) counts as right and raises
// the time, a hold that drifts to another sound counts as wrong. Fed one judged frame every 10 ms;
// it reports to the game's statistics and knows nothing of the screen.
#pragma once

#include "play/GameOutcomes.h"
#include "sibilant/SibilantTargets.h"

// What the mirror heard in one frame.
struct FrameJudgement {
    bool Sibilant = false;
    sibilant::Place Nearest = sibilant::Place::S;
    bool OnTarget = false;
};

class HoldGame {
public:
    static constexpr int kFrameMs = 10;
    static constexpr int kFirstGoalMs = 3000;
    static constexpr int kGoalStepMs = 2000;
    // A pause this long ends a hold; a shorter one (a breath, a click) is bridged.
    static constexpr int kBreakMs = 100;
    // Another sound this long makes a hold drift; a shorter one is a wobble.
    static constexpr int kDriftMs = 200;
    // Another sound held this long without ever being on target counts as a wrong hold as well.
    static constexpr int kWrongHoldMs = 600;

    enum class Event { None, HoldStarted, GoalReached, Drifted, HoldEnded };

    explicit HoldGame(GameOutcomes& outcomes) : outcomes_(outcomes) {}

    // A new game on this sound: the time to beat starts again at 3 s.
    void Start(sibilant::Place target);
    Event Feed(const FrameJudgement& frame);

    sibilant::Place Target() const { return target_; }
    bool Holding() const { return holding_; }
    // The running hold's time on target (0 without one).
    int HeldMs() const { return holding_ ? heldMs_ : 0; }
    int GoalMs() const { return goalMs_; }
    int BestMs() const { return bestMs_; }
    int Right() const { return right_; }
    int Wrong() const { return wrong_; }

private:
    Event OnTargetFrame();
    Event OtherSoundFrame();
    Event QuietFrame();
    void CountWrong();

    GameOutcomes& outcomes_;
    sibilant::Place target_ = sibilant::Place::S;
    bool holding_ = false;
    bool reached_ = false;      // the running hold has beaten its time
    bool wrongCounted_ = false; // the other sound heard since the last pause is counted
    int heldMs_ = 0;
    int offTargetMs_ = 0;       // of the running hold, or of another sound since the last pause
    int quietMs_ = 0;
    int goalMs_ = kFirstGoalMs;
    int bestMs_ = 0;
    int right_ = 0;
    int wrong_ = 0;
};
