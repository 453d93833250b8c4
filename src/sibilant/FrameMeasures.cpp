#include "sibilant/FrameMeasures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sibilant/PowerSpectrum.h"

namespace sibilant {

namespace {

constexpr double kFrameSeconds = 0.023;
constexpr double kStepSeconds = 0.010;
constexpr double kLowestHz = 80;            // below: rumble and hum, never speech
constexpr double kNeighbourHz = 180;        // a bin's power is compared with its neighbours' this far off
constexpr double kPeakSmoothingHz = 200;    // the peak of a noise is found on a smoothed spectrum

// A sibilant's noise: most of the energy above 1 kHz lies above 2.5 kHz, and it is spread like
// noise rather than gathered in harmonics. A voiced sibilant (Z, Ż, Ź) has its voicing below 1 kHz
// as well, so a smaller share of all the energy is enough when the noise above the voicing is
// clearly high and clearly noise; a vowel's formants keep energy between 1 and 2.5 kHz.
struct NoiseRule {
    double minHighOfAll;
    double minHighShare;
    double minNoisiness;
};
constexpr NoiseRule kVoiceless{0.3, 0.6, 0.35};
constexpr NoiseRule kVoicedFricative{0.08, 0.85, 0.45};

bool Meets(const FrameMeasures& m, const NoiseRule& rule) {
    return m.HighOfAll >= rule.minHighOfAll && m.HighShare >= rule.minHighShare && m.Noisiness >= rule.minNoisiness;
}

double Decibels(double meanSquare) { return meanSquare > 1e-12 ? 10.0 * std::log10(meanSquare * 2.0) : -120.0; }

struct Bins {
    const std::vector<double>& power;
    double binHz = 0;

    size_t Bin(double hz) const {
        return std::min(power.size() - 1, static_cast<size_t>(std::max(0.0, std::ceil(hz / binHz))));
    }
    double Sum(double fromHz, double toHz) const {
        double sum = 0;
        for (size_t k = Bin(fromHz); k < Bin(toHz); ++k) sum += power[k];
        return sum;
    }
};

// How much the power of each bin strays from the mean of its neighbours, as a geometric over an
// arithmetic mean of their ratio, weighted by energy: near 1 for a smooth noise spectrum whatever
// its broad shape or peak, low where the energy is gathered in the harmonics of a vowel, a hum or
// a whistle.
double Noisiness(const Bins& s, double fromHz, double toHz) {
    const int half = std::max(2, static_cast<int>(kNeighbourHz / s.binHz));
    const size_t a = s.Bin(fromHz), b = s.Bin(toHz);
    double weight = 0, logSum = 0, ratioSum = 0;
    for (size_t k = a; k < b; ++k) {
        double local = 0;
        int count = 0;
        for (int d = -half; d <= half; ++d) {
            const auto j = static_cast<std::ptrdiff_t>(k) + d;
            if (j < 0 || j >= static_cast<std::ptrdiff_t>(s.power.size())) continue;
            local += s.power[static_cast<size_t>(j)];
            ++count;
        }
        local /= count;
        if (local <= 0) continue;
        const double ratio = s.power[k] / local;
        weight += local;
        logSum += local * std::log(ratio + 1e-12);
        ratioSum += local * ratio;
    }
    return weight > 0 && ratioSum > 0 ? std::exp(logSum / weight) / (ratioSum / weight) : 0;
}

double CentreOfGravity(const Bins& s, double fromHz, double toHz) {
    double moment = 0, sum = 0;
    for (size_t k = s.Bin(fromHz); k < s.Bin(toHz); ++k) {
        moment += s.power[k] * static_cast<double>(k) * s.binHz;
        sum += s.power[k];
    }
    return sum > 0 ? moment / sum : 0;
}

double PeakFrequency(const Bins& s, double fromHz, double toHz) {
    const int half = std::max(1, static_cast<int>(kPeakSmoothingHz / s.binHz));
    const size_t a = s.Bin(fromHz), b = s.Bin(toHz);
    double best = -1;
    size_t bestBin = a;
    for (size_t k = a; k < b; ++k) {
        double sum = 0;
        for (int d = -half; d <= half; ++d) {
            const auto j = static_cast<std::ptrdiff_t>(k) + d;
            if (j >= static_cast<std::ptrdiff_t>(a) && j < static_cast<std::ptrdiff_t>(b)) sum += s.power[static_cast<size_t>(j)];
        }
        if (sum > best) {
            best = sum;
            bestBin = k;
        }
    }
    return static_cast<double>(bestBin) * s.binHz;
}

}  // namespace

size_t FrameLength(int rate) { return static_cast<size_t>(std::lround(kFrameSeconds * rate)); }
size_t FrameStep(int rate) { return static_cast<size_t>(std::lround(kStepSeconds * rate)); }

FrameSpectrum SpectrumOfFrame(std::span<const float> frame, int rate) {
    FrameSpectrum out;
    if (rate <= 0 || frame.size() < 16) return out;
    double mean = 0;
    for (float v : frame) mean += v;
    mean /= static_cast<double>(frame.size());
    for (float v : frame) out.MeanSquare += (v - mean) * (v - mean);
    out.MeanSquare /= static_cast<double>(frame.size());
    const size_t fftSize = PowerOfTwoAtLeast(frame.size());
    out.Power = HannPowerSpectrum(frame, fftSize);
    out.BinHz = static_cast<double>(rate) / static_cast<double>(fftSize);
    out.Rate = rate;
    return out;
}

FrameSpectrum AverageSpectra(std::span<const FrameSpectrum> spectra) {
    FrameSpectrum out;
    if (spectra.empty()) return out;
    out = spectra.front();
    for (const FrameSpectrum& s : spectra.subspan(1)) {
        if (s.Power.size() != out.Power.size()) continue;
        out.MeanSquare += s.MeanSquare;
        for (size_t k = 0; k < out.Power.size(); ++k) out.Power[k] += s.Power[k];
    }
    const double n = static_cast<double>(spectra.size());
    out.MeanSquare /= n;
    for (double& p : out.Power) p /= n;
    return out;
}

FrameMeasures MeasureSpectrum(const FrameSpectrum& spectrum) {
    FrameMeasures m;
    m.LevelDb = Decibels(spectrum.MeanSquare);
    if (spectrum.Power.empty()) return m;
    const Bins s{spectrum.Power, spectrum.BinHz};
    const double top = std::min(kBandTopHz, spectrum.Rate / 2.0);
    if (top <= kHighBandHz + 1000) return m;  // too low a rate to hear a sibilant at all
    const double low = s.Sum(kLowestHz, kVoicingTopHz);
    const double mid = s.Sum(kVoicingTopHz, kHighBandHz);
    const double high = s.Sum(kHighBandHz, top);
    const double all = low + mid + high;
    if (all <= 0) return m;
    m.HighShare = high / (mid + high);
    m.HighOfAll = high / all;
    m.Voiced = low > high;
    m.Noisiness = Noisiness(s, kHighBandHz, top);
    const double highDb = Decibels(spectrum.MeanSquare * m.HighOfAll);
    m.Sibilant = highDb >= kQuietDb && (Meets(m, kVoiceless) || Meets(m, kVoicedFricative));
    if (!m.Sibilant) return m;
    m.CentreHz = CentreOfGravity(s, kNoiseBandHz, top);
    m.PeakHz = PeakFrequency(s, kNoiseBandHz, top);
    return m;
}

FrameMeasures MeasureFrame(std::span<const float> frame, int rate) { return MeasureSpectrum(SpectrumOfFrame(frame, rate)); }

}  // namespace sibilant
