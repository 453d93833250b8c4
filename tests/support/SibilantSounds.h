// Sounds for the sibilant tests: the synthesiser's held sibilants and vowels kept as fixtures, and
// made-up sounds of a known spectrum (noise in a band, tones, hum).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

inline constexpr int kSibilantRate = 22050;

// tests/fixtures/sibilants/<name>.wav at 22050 Hz: "s", "sz", "si" (Ś), "z", "zz" (Ż), "zi" (Ź),
// "a", "i". Empty when it cannot be read.
std::vector<float> SibilantFixture(const std::string& name);

// Noise whose power is flat from loHz to hiHz and nothing elsewhere, of the given level (dB
// against a full-scale sine), made as a sum of sines of random phase 5 Hz apart.
std::vector<float> BandNoise(double loHz, double hiHz, double seconds, double levelDb, int rate = kSibilantRate,
                             unsigned seed = 1);
// A tone with harmonics: f0 and its multiples up to topHz, each 6 dB below the one before.
std::vector<float> Harmonics(double f0, double topHz, double seconds, double levelDb, int rate = kSibilantRate);
// Sums two sounds of one rate (the shorter one padded with silence).
std::vector<float> Mixed(const std::vector<float>& a, const std::vector<float>& b);
std::vector<float> Silence(double seconds, int rate = kSibilantRate);
std::vector<float> Joined(const std::vector<float>& a, const std::vector<float>& b);

}  // namespace testsupport
