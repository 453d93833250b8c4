// Follows a stream of sound and gives the measures of a new frame every 10 ms, each steadied over
// the spectra of the last three frames: a held sibilant's noise changes too much from one 23 ms
// window to the next for a mirror that must not flicker between two sounds.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "sibilant/FrameMeasures.h"

namespace sibilant {

class SibilantTracker {
public:
    static constexpr size_t kSteadyingFrames = 3;

    explicit SibilantTracker(int rate);

    // The measures of every frame the new samples complete, oldest first.
    std::vector<FrameMeasures> Feed(std::span<const float> samples);
    std::vector<FrameMeasures> Feed(std::span<const int16_t> samples);
    void Reset();
    int Rate() const { return rate_; }

private:
    int rate_;
    size_t frameLength_;
    size_t step_;
    std::vector<float> pending_;  // the samples not yet measured, from the next frame's start
    std::deque<FrameSpectrum> recent_;
};

// The measures of every frame of a whole sound.
std::vector<FrameMeasures> AnalyseSound(std::span<const float> samples, int rate);

}  // namespace sibilant
