/*
 * Cuts a sample stream into overlapping frames of frameLength_ samples, starting one every step_
 * samples. Leftover samples stay in pending_ between Feed calls, so a frame may span two calls.
 * Each frame's spectrum is averaged with those of up to two earlier frames kept in recent_ before
 * it is measured.
 */
#include "sibilant/SibilantTracker.h"

#include <vector>

namespace sibilant {

SibilantTracker::SibilantTracker(int rate) : rate_(rate), frameLength_(FrameLength(rate)), step_(FrameStep(rate)) {}

void SibilantTracker::Reset() {
    pending_.clear();
    recent_.clear();
}

std::vector<FrameMeasures> SibilantTracker::Feed(std::span<const float> samples) {
    std::vector<FrameMeasures> out;
    if (rate_ <= 0 || step_ == 0) return out;
    pending_.insert(pending_.end(), samples.begin(), samples.end());
    size_t start = 0;
    while (pending_.size() - start >= frameLength_) {
        recent_.push_back(SpectrumOfFrame(std::span(pending_).subspan(start, frameLength_), rate_));
        // The first two frames after construction or Reset average fewer spectra.
        if (recent_.size() > kSteadyingFrames) recent_.pop_front();
        const std::vector<FrameSpectrum> window(recent_.begin(), recent_.end());
        out.push_back(MeasureSpectrum(AverageSpectra(window)));
        start += step_;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(start));
    return out;
}

std::vector<FrameMeasures> SibilantTracker::Feed(std::span<const int16_t> samples) {
    std::vector<float> converted(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1.0.
    for (size_t i = 0; i < samples.size(); ++i) converted[i] = static_cast<float>(samples[i]) / 32768.0f;
    return Feed(std::span<const float>(converted));
}

// A fresh tracker fed once, so a tail shorter than a frame yields no measures.
std::vector<FrameMeasures> AnalyseSound(std::span<const float> samples, int rate) {
    SibilantTracker tracker(rate);
    return tracker.Feed(samples);
}

}  // namespace sibilant
