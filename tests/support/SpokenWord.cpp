/*
 * Builds a word as float samples from four parts appended in order: lead noise, a 0.15 s hiss, the
 * voiced rest of kSpokenWordSeconds, and tail noise. ToPcm16 turns the result into 16-bit samples.
 */
#include "support/SpokenWord.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace testsupport {

std::vector<float> SpokenWord(const SpokenWordShape& shape) {
    // A fixed seed makes every call with the same shape give the same samples.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    // Uniform noise on -1..1 has an RMS of 1/√3, so the √3 factor makes the room's RMS
    // 10^(NoiseDb/20), about 0.00056 at -65 dB.
    const double noise = std::pow(10.0, shape.NoiseDb / 20.0) * std::sqrt(3.0);
    const auto count = [&shape](double seconds) { return static_cast<size_t>(seconds * shape.Rate); };
    std::vector<float> out;
    for (size_t i = 0; i < count(shape.LeadSeconds); ++i) out.push_back(static_cast<float>(noise * white(random)));
    const size_t hiss = count(0.15);
    for (size_t i = 0; i < hiss; ++i) {
        const double envelope = std::sin(M_PI * static_cast<double>(i) / static_cast<double>(hiss));
        out.push_back(static_cast<float>(shape.Peak * 0.35 * envelope * white(random)));
    }
    const size_t voiced = count(kSpokenWordSeconds - 0.15);
    for (size_t i = 0; i < voiced; ++i) {
        const double t = static_cast<double>(i) / shape.Rate;
        const double envelope = std::sin(M_PI * static_cast<double>(i) / static_cast<double>(voiced));
        double v = 0;
        // Twelve harmonics of 140 Hz with amplitudes 1/h make the voiced part, under a half-sine
        // envelope.
        for (int h = 1; h <= 12; ++h) v += std::sin(2 * M_PI * 140.0 * h * t) / h;
        out.push_back(static_cast<float>(shape.Peak * envelope * v / 2.0));
    }
    for (size_t i = 0; i < count(shape.TailSeconds); ++i) out.push_back(static_cast<float>(noise * white(random)));
    return out;
}

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

}  // namespace testsupport
