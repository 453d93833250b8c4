/*
 * Drives the fake recording device from the virtual clock and the test's FakeRecorderInput.
 * StartCapture counts the recording and sets the clock origin. CatchUp, run from Refresh, the
 * capture timer and StopCapture, hands AcceptCaptured the samples that are due since then. Record
 * arms the capture timer for the span's length. StartPlayback arms the play timer for the
 * recording's length, and when it fires the whole playback is drained. Each Fail flag makes its
 * step fail with its error code.
 */
#include "platform/FakeRecorder.h"

#include <algorithm>

#include "platform/Clock.h"

namespace plat {

FakeRecorder::FakeRecorder(Application& app, Clock& clock, FakeRecorderInput& input)
    : RecordingDevice(app), clock_(clock), input_(input), captureTimer_(0, false), playTimer_(0, false) {
    // Disabling first makes the timer fire once, when the recorded span has run out; CatchUp then
    // feeds the last due samples.
    captureTimer_.OnTimer = [this] {
        captureTimer_.SetEnabled(false);
        CatchUp();
    };
    playTimer_.OnTimer = [this] {
        playTimer_.SetEnabled(false);
        // Plays everything that is left; taking the last sample ends the playback.
        std::vector<int16_t> sink(1 << 16);
        // Loops while each take fills the whole sink; a short take means nothing is left.
        while (TakePlayback(sink.data(), sink.size()) == sink.size()) {
        }
    };
}

FakeRecorder::~FakeRecorder() = default;

bool FakeRecorder::Open(const std::string& path) {
    if (input_.FailOpen) {
        Close();
        return SetError(kRecorderCannotOpen);
    }
    return RecordingDevice::Open(path);
}

bool FakeRecorder::Record(int64_t fromMs, int64_t toMs) {
    if (input_.FailRecord) return SetError(kRecorderDeviceFailed);
    if (!RecordingDevice::Record(fromMs, toMs)) return false;
    // A toMs of zero or less arms no timer, so the capture runs until it is stopped.
    if (toMs > 0) {
        captureTimer_.SetInterval(static_cast<int>(toMs - fromMs));
        captureTimer_.SetEnabled(true);
    }
    return true;
}

bool FakeRecorder::Save() {
    if (input_.FailSave) return SetError(kRecorderCannotSave);
    return RecordingDevice::Save();
}

bool FakeRecorder::StartCapture() {
    if (input_.NoDevice) return SetError(kRecorderNoDevice);
    ++input_.Recordings;
    capturing_ = true;
    startMs_ = clock_.NowMs();
    fed_ = 0;
    next_ = 0;
    return true;
}

void FakeRecorder::CatchUp() {
    if (!capturing_) return;
    const int64_t elapsed = clock_.NowMs() - startMs_;
    const size_t due = static_cast<size_t>(elapsed * kSampleRate / 1000);
    std::vector<int16_t> block;
    block.reserve(due > fed_ ? due - fed_ : 0);
    for (; fed_ < due; ++fed_) {
        int16_t s = 0;
        if (!input_.Samples.empty()) {
            // next_ advances only on real samples, so the loop wraps at the input's size. With
            // empty input, silence is fed and next_ stays put.
            s = input_.Samples[next_ % input_.Samples.size()];
            ++next_;
        }
        block.push_back(s);
    }
    AcceptCaptured(block.data(), block.size());
}

void FakeRecorder::StopCapture() {
    // Feeds the samples due up to now while capturing_ is still true; afterwards CatchUp does
    // nothing.
    CatchUp();
    capturing_ = false;
    captureTimer_.SetEnabled(false);
}

bool FakeRecorder::StartPlayback() {
    if (input_.NoDevice) return SetError(kRecorderNoDevice);
    ++input_.Playbacks;
    // At least 1 ms, so an empty recording still gets a timer that ends its playback.
    const int64_t ms = std::max<int64_t>(1, LengthMs());
    playTimer_.SetInterval(static_cast<int>(ms));
    playTimer_.SetEnabled(true);
    return true;
}

void FakeRecorder::StopPlayback() { playTimer_.SetEnabled(false); }

}  // namespace plat
