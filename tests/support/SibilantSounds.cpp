/*
 * Makes test signals as float samples: fixture recordings read from the source tree, and synthetic
 * band noise and harmonic tones whose level Scaled sets from a decibel figure. Mixed, Silence and
 * Joined then sum, pad and join them.
 */
#include "support/SibilantSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/AudioFile.h"
#include "support/Paths.h"

namespace testsupport {

namespace {

std::vector<float> Scaled(std::vector<double> raw, double levelDb) {
    double meanSquare = 0;
    for (double v : raw) meanSquare += v * v;
    // Dividing by at least 1 keeps an empty input from dividing by zero; an empty or all-zero
    // input gets a gain of 0.
    meanSquare /= std::max<size_t>(1, raw.size());
    // 0 dB is a full-scale sine, whose mean square is 1/2.
    const double gain = meanSquare > 0 ? std::sqrt(0.5 * std::pow(10.0, levelDb / 10.0) / meanSquare) : 0;
    std::vector<float> out(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) out[i] = static_cast<float>(raw[i] * gain);
    return out;
}

}  // namespace

std::vector<float> SibilantFixture(const std::string& name) {
    plat::DecodedAudio audio;
    const auto path = SourceDir() / "tests" / "fixtures" / "sibilants" / (name + ".wav");
    // Any result other than Ok gives an empty vector instead of an error.
    if (plat::ReadAudioFile(path.string(), kSibilantRate, 10, audio) != plat::AudioReadResult::Ok) return {};
    return audio.Samples;
}

std::vector<float> BandNoise(double loHz, double hiHz, double seconds, double levelDb, int rate, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> phase(0, 2 * std::numbers::pi);
    // The length is truncated: 0.5 s at 22050 Hz is 11025 samples.
    const size_t n = static_cast<size_t>(seconds * rate);
    std::vector<double> raw(n, 0.0);
    // Sines sit every 5 Hz with both ends included, so 4000 to 6000 Hz sums 401 of them; the same
    // seed gives the same phases and so the same samples.
    for (double f = loHz; f <= hiHz; f += 5.0) {
        const double p = phase(random);
        const double w = 2 * std::numbers::pi * f / rate;
        for (size_t i = 0; i < n; ++i) raw[i] += std::sin(w * static_cast<double>(i) + p);
    }
    return Scaled(std::move(raw), levelDb);
}

std::vector<float> Harmonics(double f0, double topHz, double seconds, double levelDb, int rate) {
    const size_t n = static_cast<size_t>(seconds * rate);
    std::vector<double> raw(n, 0.0);
    double amplitude = 1.0;
    // Each harmonic's amplitude halves, about 6 dB down: f0 200 and topHz 1000 give 200 to 1000 Hz
    // at 1, 0.5, 0.25, 0.125 and 0.0625 before scaling.
    for (double f = f0; f <= topHz; f += f0, amplitude *= 0.5) {
        const double w = 2 * std::numbers::pi * f / rate;
        for (size_t i = 0; i < n; ++i) raw[i] += amplitude * std::sin(w * static_cast<double>(i));
    }
    return Scaled(std::move(raw), levelDb);
}

std::vector<float> Mixed(const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> out(std::max(a.size(), b.size()), 0.0f);
    for (size_t i = 0; i < a.size(); ++i) out[i] += a[i];
    for (size_t i = 0; i < b.size(); ++i) out[i] += b[i];
    return out;
}

std::vector<float> Silence(double seconds, int rate) { return std::vector<float>(static_cast<size_t>(seconds * rate), 0.0f); }

std::vector<float> Joined(const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

}  // namespace testsupport
