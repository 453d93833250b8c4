/*
 * Reduces the per-frame measures to one summary. It gives the share of audible frames that were
 * sibilant, and the medians of centre and peak over the longest run of sibilant frames, whose
 * length also decides Held.
 */
#include "sibilant/HeldSibilant.h"

#include <algorithm>
#include <vector>

namespace sibilant {

namespace {

// One frame per 10 ms step, so a stretch of 30 frames lasts 300 ms and counts as held.
constexpr int kStepMs = 10;
// A lone frame of another kind inside a held sound (a click, a breath) does not break it.
constexpr size_t kBridgedFrames = 2;

// With an even count this takes the upper middle, so {1, 2, 3, 4} gives 3. The vector is taken by
// value because nth_element reorders it.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

struct Stretch {
    size_t first = 0;
    size_t end = 0;
};

// Up to kBridgedFrames other frames are bridged, so S S x x S is one stretch of 5, while a third x
// ends it. A stretch ends after its last sibilant frame, and when two stretches are equally long
// the earlier one is kept.
Stretch LongestStretch(std::span<const FrameMeasures> frames) {
    Stretch best, current;
    size_t gap = 0;
    bool inside = false;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].Sibilant) {
            if (!inside) current = {i, i};
            inside = true;
            gap = 0;
            current.end = i + 1;
            if (current.end - current.first > best.end - best.first) best = current;
        } else if (inside && ++gap > kBridgedFrames) {
            inside = false;
        }
    }
    return best;
}

}  // namespace

HeldSibilant SummariseHeld(std::span<const FrameMeasures> frames) {
    HeldSibilant held;
    if (frames.empty()) return held;
    double loudest = -120;
    for (const FrameMeasures& f : frames) loudest = std::max(loudest, f.LevelDb);
    int withSound = 0, sibilant = 0;
    for (const FrameMeasures& f : frames) {
        if (f.LevelDb < loudest - kSoundBelowLoudestDb || f.LevelDb < kQuietDb) continue;
        ++withSound;
        if (f.Sibilant) ++sibilant;
    }
    held.HeldShare = withSound > 0 ? static_cast<double>(sibilant) / withSound : 0;
    const Stretch longest = LongestStretch(frames);
    held.LongestMs = static_cast<int>(longest.end - longest.first) * kStepMs;
    std::vector<double> centres, peaks;
    for (size_t i = longest.first; i < longest.end; ++i) {
        // Bridged frames are left out, because their centre and peak are 0.
        if (!frames[i].Sibilant) continue;
        centres.push_back(frames[i].CentreHz);
        peaks.push_back(frames[i].PeakHz);
    }
    held.CentreHz = Median(centres);
    held.PeakHz = Median(peaks);
    held.Held = held.LongestMs >= kMinHeldMs;
    return held;
}

}  // namespace sibilant
