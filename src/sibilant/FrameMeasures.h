// The measures of one analysis frame of sound (about 23 ms): its level, where its energy lies,
// whether it is the noise of a held sibilant, and that noise's centre of gravity and peak.
#pragma once

#include <span>
#include <vector>

namespace sibilant {

struct FrameMeasures {
    double LevelDb = -120;   // of the whole frame, in dB against a full-scale sine
    double HighShare = 0;    // of the energy above 1 kHz, the share above 2.5 kHz
    double HighOfAll = 0;    // of all the energy, the share above 2.5 kHz
    double Noisiness = 0;    // above 2.5 kHz: near 0 for tones and harmonics, over 0.5 for noise
    bool Voiced = false;     // more energy below 1 kHz than above 2.5 kHz
    bool Sibilant = false;   // a sibilant-like noise, voiced or not
    double CentreHz = 0;     // centre of gravity of the noise band, 0 when not a sibilant
    double PeakHz = 0;       // its strongest frequency, 0 when not a sibilant
};

// Where the analysis draws its lines. The noise band stops at 11 kHz, so that a sound judges the
// same whether it was taken at 22050 Hz (the recorder's rate) or higher.
inline constexpr double kVoicingTopHz = 1000;
inline constexpr double kHighBandHz = 2500;
inline constexpr double kNoiseBandHz = 2000;  // the centre and the peak are taken from here up
inline constexpr double kBandTopHz = 11025;
inline constexpr double kQuietDb = -50;       // the noise band softer than this is silence

// The length of a frame and the step between frames at a rate, in samples.
size_t FrameLength(int rate);
size_t FrameStep(int rate);

// The power spectrum of one frame with its mean square; a few of them averaged steady the
// measures of a held sound, whose noise changes from frame to frame.
struct FrameSpectrum {
    std::vector<double> Power;
    double BinHz = 0;
    double MeanSquare = 0;
    int Rate = 0;
};
FrameSpectrum SpectrumOfFrame(std::span<const float> frame, int rate);
// The mean of spectra of one rate and length.
FrameSpectrum AverageSpectra(std::span<const FrameSpectrum> spectra);
FrameMeasures MeasureSpectrum(const FrameSpectrum& spectrum);

// Measures one frame (FrameLength samples, -1..1) taken at rate.
FrameMeasures MeasureFrame(std::span<const float> frame, int rate);

}  // namespace sibilant
