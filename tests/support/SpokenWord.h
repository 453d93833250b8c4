// A made-up spoken word for the tests of own recordings: room noise, a hiss like the start of
// "sum", a voiced part with harmonics and an envelope, then room noise again. Loud or soft as
// asked, so that levelling and trimming have something real-looking to work on.
#pragma once

#include <cstdint>
#include <vector>

namespace testsupport {

struct SpokenWordShape {
    int Rate = 22050;
    double Peak = 0.3;        // of the voiced part
    double LeadSeconds = 0.4;  // quiet before the word
    double TailSeconds = 0.6;  // quiet after it
    double NoiseDb = -65;      // the room
};

// The word lasts kSpokenWordSeconds between its quiet parts.
inline constexpr double kSpokenWordSeconds = 0.7;

std::vector<float> SpokenWord(const SpokenWordShape& shape = {});
std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

}  // namespace testsupport
