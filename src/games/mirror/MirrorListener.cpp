/*
 * Takes the captured samples on each Poll, runs them through the tracker into 10 ms frame
 * measures, and judges each sibilant frame against the current target set. The result for each
 * frame is the nearest place, the on-target flag and the needle. The optional frame list is the
 * wzorzec recording. BeginWzorzec opens it and Poll fills it up to its frame count.
 * FinishedWzorzec summarises and closes it once it is full, and Stop or CancelWzorzec drop it.
 */
#include "games/mirror/MirrorListener.h"

#include "platform/RecordingDevice.h"

namespace {

// 4000 / 10 = 400 frames.
constexpr size_t kWzorzecFrames = MirrorListener::kWzorzecMs / HoldGame::kFrameMs;

}  // namespace

// The tracker is built for the capture's sample rate even when capture is null.
MirrorListener::MirrorListener(std::unique_ptr<plat::SoundCapture> capture)
    : capture_(std::move(capture)), tracker_(plat::SoundCapture::kSampleRate) {}

MirrorListener::~MirrorListener() { Stop(); }

bool MirrorListener::Start() {
    // The tracker is reset first so that no partial frame from an earlier run mixes with the new
    // input; with no capture, Start returns false.
    tracker_.Reset();
    return capture_ && capture_->Start();
}

void MirrorListener::Stop() {
    if (capture_) capture_->Stop();
    wzorzecFrames_.reset();
}

// With no capture, the no-device code is reported.
int MirrorListener::ErrorCode() const { return capture_ ? capture_->ErrorCode() : plat::kRecorderNoDevice; }

void MirrorListener::SetTargets(const sibilant::TargetSet& targets, sibilant::Place target) {
    targets_ = targets;
    target_ = target;
}

std::vector<MirrorListener::Frame> MirrorListener::Poll() {
    std::vector<Frame> out;
    if (!capture_) return out;
    const std::vector<int16_t> samples = capture_->Take();
    for (const sibilant::FrameMeasures& m : tracker_.Feed(std::span<const int16_t>(samples))) {
        Frame frame;
        frame.Measures = m;
        frame.Judgement.Sibilant = m.Sibilant;
        // Non-sibilant frames keep the defaults: Nearest S, not on target, needle 0.
        if (m.Sibilant) {
            const sibilant::SibilantMeasures measures{m.CentreHz, m.PeakHz};
            frame.Judgement.Nearest = targets_.Nearest(measures);
            frame.Judgement.OnTarget = targets_.OnTarget(measures, target_);
            frame.Needle = targets_.NeedlePosition(measures);
        }
        // Frames past the 400th are dropped, so the summary covers only the first 4 s after
        // BeginWzorzec.
        if (wzorzecFrames_ && wzorzecFrames_->size() < kWzorzecFrames) wzorzecFrames_->push_back(m);
        out.push_back(frame);
    }
    return out;
}

void MirrorListener::BeginWzorzec() { wzorzecFrames_.emplace(); }

std::optional<sibilant::HeldSibilant> MirrorListener::FinishedWzorzec() {
    // Returns nothing while no recording is open or before 400 frames are in, so a caller may ask
    // on every poll.
    if (!wzorzecFrames_ || wzorzecFrames_->size() < kWzorzecFrames) return std::nullopt;
    const sibilant::HeldSibilant held = sibilant::SummariseHeld(*wzorzecFrames_);
    wzorzecFrames_.reset();
    return held;
}
