/*
 * Turns a stream of judged 10 ms frames into hold events and right and wrong counts. Feed hands
 * each frame to one of three handlers in priority order: on target, another sibilant, or quiet.
 * The handlers share the millisecond counters: on-target frames clear the quiet and off-target
 * counters, and only a long enough quiet clears the counted-wrong flag. Start resets every counter
 * and the goal for a new target.
 */
#include "games/mirror/HoldGame.h"

#include <algorithm>

void HoldGame::Start(sibilant::Place target) {
    target_ = target;
    holding_ = reached_ = wrongCounted_ = false;
    heldMs_ = offTargetMs_ = quietMs_ = bestMs_ = right_ = wrong_ = 0;
    goalMs_ = kFirstGoalMs;
}

HoldGame::Event HoldGame::Feed(const FrameJudgement& frame) {
    if (frame.OnTarget) return OnTargetFrame();
    if (frame.Sibilant) return OtherSoundFrame();
    return QuietFrame();
}

HoldGame::Event HoldGame::OnTargetFrame() {
    quietMs_ = 0;
    offTargetMs_ = 0;
    Event event = Event::None;
    if (!holding_) {
        holding_ = true;
        reached_ = false;
        heldMs_ = 0;
        outcomes_.NoteActivity();
        event = Event::HoldStarted;
    }
    // heldMs_ grows only on on-target frames; bridged quiet or wobble frames add nothing to it.
    heldMs_ += kFrameMs;
    bestMs_ = std::max(bestMs_, heldMs_);
    // reached_ stops one hold from scoring twice: with the 3000 ms goal the 300th frame scores,
    // and the goal moves to 5000 ms, which this hold cannot score again.
    if (!reached_ && heldMs_ >= goalMs_) {
        reached_ = true;
        ++right_;
        outcomes_.AddCorrect();
        goalMs_ += kGoalStepMs;
        return Event::GoalReached;
    }
    return event;
}

HoldGame::Event HoldGame::OtherSoundFrame() {
    quietMs_ = 0;
    offTargetMs_ += kFrameMs;
    if (holding_) {
        // Fewer than 20 other-sound frames (200 ms) leave the hold running.
        if (offTargetMs_ < kDriftMs) return Event::None;
        holding_ = false;
        // A hold that beat its time stays a success, whatever comes after it.
        if (!reached_) CountWrong();
        return Event::Drifted;
    }
    // Without a hold, 60 frames (600 ms) of another sound count one wrong, and wrongCounted_
    // blocks further ones until a pause.
    if (offTargetMs_ >= kWrongHoldMs && !wrongCounted_) {
        outcomes_.NoteActivity();
        CountWrong();
    }
    return Event::None;
}

HoldGame::Event HoldGame::QuietFrame() {
    quietMs_ += kFrameMs;
    // It takes 10 quiet frames (100 ms) to make a break; a shorter gap leaves holding_ and
    // offTargetMs_ as they are.
    if (quietMs_ < kBreakMs) return Event::None;
    offTargetMs_ = 0;
    wrongCounted_ = false;
    if (!holding_) return Event::None;
    holding_ = false;
    return Event::HoldEnded;
}

void HoldGame::CountWrong() {
    wrongCounted_ = true;
    ++wrong_;
    outcomes_.AddWrong();
}
