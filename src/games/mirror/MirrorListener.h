// The mirror's ear: live capture from the input, measured every 10 ms, each frame judged against
// the child's targets. It also takes a "wzorzec": a few seconds of the child's held sound of which
// only the measures are kept. Nothing of the sound itself is kept.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/mirror/HoldGame.h"
#include "platform/SoundCapture.h"
#include "sibilant/HeldSibilant.h"
#include "sibilant/SibilantTracker.h"

class MirrorListener {
public:
    // A wzorzec listens this long; the child holds the sound within it.
    static constexpr int kWzorzecMs = 4000;

    struct Frame {
        sibilant::FrameMeasures Measures;
        FrameJudgement Judgement;
        double Needle = 0;  // 0 SZ, 1 Ś, 2 S; meaningful for a sibilant
    };

    // capture: null when the machine has no input (Start then fails).
    explicit MirrorListener(std::unique_ptr<plat::SoundCapture> capture);
    ~MirrorListener();

    bool Start();
    void Stop();
    int ErrorCode() const;
    void SetTargets(const sibilant::TargetSet& targets, sibilant::Place target);
    const sibilant::TargetSet& Targets() const { return targets_; }

    // The frames the input completed since the last call.
    std::vector<Frame> Poll();

    // Taking a wzorzec: the frames of the next kWzorzecMs are gathered; Poll goes on as before.
    void BeginWzorzec();
    bool TakingWzorzec() const { return wzorzecFrames_.has_value(); }
    // Once the time is up: the summary of what was heard, and the taking ends.
    std::optional<sibilant::HeldSibilant> FinishedWzorzec();
    void CancelWzorzec() { wzorzecFrames_.reset(); }

private:
    std::unique_ptr<plat::SoundCapture> capture_;
    sibilant::SibilantTracker tracker_;
    sibilant::TargetSet targets_;
    sibilant::Place target_ = sibilant::Place::S;
    std::optional<std::vector<sibilant::FrameMeasures>> wzorzecFrames_;
};
