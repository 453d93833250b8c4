// What a recording holds when a child holds a sibilant: the share of its sound that was a
// sibilant's noise and, over the longest stretch held, the noise's centre of gravity and peak.
// The same summary judges a file on the command line and makes a child's "wzorzec".
#pragma once

#include <span>

#include "sibilant/FrameMeasures.h"

namespace sibilant {

struct HeldSibilant {
    bool Held = false;          // a sibilant noise lasted at least kMinHeldMs without a break
    double HeldShare = 0;       // of the frames with sound, the share that were a sibilant noise
    double CentreHz = 0;        // medians over the longest stretch held
    double PeakHz = 0;
    int LongestMs = 0;
};

inline constexpr int kMinHeldMs = 300;
// Frames this far below the loudest one are the room, not the child.
inline constexpr double kSoundBelowLoudestDb = 35;

HeldSibilant SummariseHeld(std::span<const FrameMeasures> frames);

}  // namespace sibilant
