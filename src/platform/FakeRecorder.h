// The headless recording device: it "captures" the samples a test feeds it, as many as the
// virtual clock lets pass, ends at its limit or at the end of a playback by window timers, and
// fails on open, record or save when the test asks it to.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/RecordingDevice.h"
#include "platform/Timer.h"

namespace plat {

class Clock;

// What a test sets for every fake device of its backend.
struct FakeRecorderInput {
    std::vector<int16_t> Samples;  // captured in a loop; silence when empty
    bool NoDevice = false;         // record and play fail as on a machine without sound
    bool FailOpen = false;
    bool FailRecord = false;
    bool FailSave = false;
    int Recordings = 0;  // started captures
    int Playbacks = 0;   // started playbacks
};

class FakeRecorder : public RecordingDevice {
public:
    FakeRecorder(Application& app, Clock& clock, FakeRecorderInput& input);
    ~FakeRecorder() override;

    bool Open(const std::string& path) override;
    bool Record(int64_t fromMs, int64_t toMs) override;
    bool Save() override;

protected:
    bool StartCapture() override;
    void StopCapture() override;
    bool StartPlayback() override;
    void StopPlayback() override;
    void Refresh() override { CatchUp(); }

private:
    // Feeds what the clock let pass since the last feed.
    void CatchUp();

    Clock& clock_;
    FakeRecorderInput& input_;
    Timer captureTimer_;
    Timer playTimer_;
    bool capturing_ = false;
    int64_t fedUntilMs_ = 0;
    int64_t startMs_ = 0;
    size_t fed_ = 0;  // samples fed since the start of the capture
    size_t next_ = 0; // next sample of the input
};

}  // namespace plat
