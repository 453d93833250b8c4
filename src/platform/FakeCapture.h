// The headless live capture: it hands over the samples a test set for the fake recording device,
// in a loop, as many as the virtual clock has let pass since listening began.
#pragma once

#include <cstdint>

#include "platform/FakeRecorder.h"
#include "platform/SoundCapture.h"

namespace plat {

class Clock;

class FakeCapture : public SoundCapture {
public:
    FakeCapture(Clock& clock, FakeRecorderInput& input) : clock_(clock), input_(input) {}

    bool Start() override;
    void Stop() override { listening_ = false; }

protected:
    void Refresh() override;

private:
    Clock& clock_;
    FakeRecorderInput& input_;
    bool listening_ = false;
    int64_t startMs_ = 0;
    size_t fed_ = 0;
};

}  // namespace plat
