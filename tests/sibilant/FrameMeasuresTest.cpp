/*
 * Checks the sibilant analysis on generated sounds. AnalyseSound splits a sound into frames and
 * gives each its level, centre of gravity, peak and a sibilant verdict. SibilantTracker produces
 * the same frames when fed in pieces. SummariseHeld turns a run of frames into a summary of
 * whether a sibilant was held and for how long. The sounds are band noise, harmonics, silence,
 * their mixes and joins, and synthesiser fixtures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sibilant/HeldSibilant.h"
#include "sibilant/SibilantTracker.h"
#include "support/SibilantSounds.h"

namespace {

using namespace testsupport;
using sibilant::AnalyseSound;
using sibilant::FrameMeasures;
using sibilant::SummariseHeld;

// The frames of a steady sound, without the first few whose windows still reach its start.
std::vector<FrameMeasures> SteadyFrames(const std::vector<float>& sound, int rate = kSibilantRate) {
    std::vector<FrameMeasures> frames = AnalyseSound(sound, rate);
    const size_t skip = sibilant::SibilantTracker::kSteadyingFrames;
    // Drops the first kSteadyingFrames frames; when the sound has no more frames than that, all of
    // them are returned unchanged.
    return frames.size() > skip ? std::vector<FrameMeasures>(frames.begin() + skip, frames.end()) : frames;
}

TEST(SibilantFrames, NoiseOfAKnownSpectrumIsMeasuredWhereItLies) {
    struct Case {
        const char* what;
        std::vector<float> sound;
        int rate;
        // For example, 4000 Hz must be met within ±160 Hz.
        double centreHz;  // expected centre of gravity, within 4 %
        double peakLoHz, peakHiHz;
    };
    const Case cases[] = {
        {"flat noise from 3 to 5 kHz", BandNoise(3000, 5000, 0.4, -20), kSibilantRate, 4000, 3000, 5000},
        {"flat noise from 6 to 9 kHz", BandNoise(6000, 9000, 0.4, -20), kSibilantRate, 7500, 6000, 9000},
        {"the same noise taken at 44.1 kHz", BandNoise(6000, 9000, 0.4, -20, 44100), 44100, 7500, 6000, 9000},
        {"a peak at 5 kHz over a weaker flat noise",
         Mixed(BandNoise(4800, 5200, 0.4, -20, kSibilantRate, 2), BandNoise(2500, 10000, 0.4, -32, kSibilantRate, 3)),
         kSibilantRate, 5070, 4800, 5200},
        {"a voiced sibilant: noise from 4 to 7 kHz over a strong hum of voicing",
         Mixed(BandNoise(4000, 7000, 0.4, -24), Harmonics(250, 1000, 0.4, -20)), kSibilantRate, 5500, 4000, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto frames = SteadyFrames(c.sound, c.rate);
        ASSERT_FALSE(frames.empty());
        // Every steady frame must be sibilant, with its peak inside the noise band give or take
        // 100 Hz.
        for (const FrameMeasures& f : frames) {
            ASSERT_TRUE(f.Sibilant) << "high share " << f.HighShare << ", noisiness " << f.Noisiness;
            EXPECT_NEAR(f.CentreHz, c.centreHz, c.centreHz * 0.04);
            EXPECT_GE(f.PeakHz, c.peakLoHz - 100);
            EXPECT_LE(f.PeakHz, c.peakHiHz + 100);
        }
    }
}

TEST(SibilantFrames, SilenceVowelsHumAndWhistleAreNotASibilant) {
    struct Case {
        const char* what;
        std::vector<float> sound;
    };
    const Case cases[] = {
        {"digital silence", Silence(0.4)},
        {"a quiet room", BandNoise(100, 10000, 0.4, -70)},
        {"the synthesiser's held A", SibilantFixture("a")},
        {"the synthesiser's held I, with formants above 2.5 kHz", SibilantFixture("i")},
        {"mains hum with harmonics", Harmonics(50, 3000, 0.4, -10)},
        {"a hummed tone with harmonics up to 8 kHz", Harmonics(220, 8000, 0.4, -10)},
        {"a whistle at 6 kHz: high, but a tone", Harmonics(6000, 6000, 0.4, -10)},
        {"noise below 2 kHz, a breath into the microphone", BandNoise(100, 2000, 0.4, -15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.sound.empty());
        // All frames are used here, including the first ones; not one may be sibilant, and the
        // summary must not be held.
        const auto frames = AnalyseSound(c.sound, kSibilantRate);
        ASSERT_FALSE(frames.empty());
        EXPECT_TRUE(std::none_of(frames.begin(), frames.end(), [](const FrameMeasures& f) { return f.Sibilant; }));
        EXPECT_FALSE(SummariseHeld(frames).Held);
    }
}

TEST(SibilantFrames, LevelFollowsTheSoundAndAFrameComesEvery10Ms) {
    const auto loud = AnalyseSound(BandNoise(3000, 6000, 1.0, -12), kSibilantRate);
    const auto soft = AnalyseSound(BandNoise(3000, 6000, 1.0, -36), kSibilantRate);
    // One frame per 10 ms once the first 23 ms window is full.
    EXPECT_NEAR(static_cast<double>(loud.size()), 98, 1);
    // Frame 50 lies mid-sound, where the measured level matches the generated one within 1 dB.
    EXPECT_NEAR(loud[50].LevelDb, -12, 1);
    EXPECT_NEAR(soft[50].LevelDb, -36, 1);
}

TEST(SibilantFrames, ATrackerFedInPiecesGivesTheSameFramesAsTheWholeSound) {
    const std::vector<float> sound = Joined(Silence(0.1), BandNoise(4000, 8000, 0.5, -20));
    const auto whole = AnalyseSound(sound, kSibilantRate);
    sibilant::SibilantTracker tracker(kSibilantRate);
    std::vector<FrameMeasures> pieces;
    // Pieces of odd sizes, as a sound device hands them over.
    for (size_t at = 0, size = 7; at < sound.size(); at += size, size = size * 3 % 997 + 1) {
        // The last piece is clipped to what remains of the sound.
        const size_t n = std::min(size, sound.size() - at);
        const auto more = tracker.Feed(std::span<const float>(sound.data() + at, n));
        pieces.insert(pieces.end(), more.begin(), more.end());
    }
    // Equal counts and exactly equal centres show that frame boundaries do not depend on how the
    // sound was split.
    ASSERT_EQ(pieces.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(pieces[i].Sibilant, whole[i].Sibilant) << i;
        EXPECT_DOUBLE_EQ(pieces[i].CentreHz, whole[i].CentreHz) << i;
    }
}

TEST(SibilantFrames, AHeldSoundIsFoundBetweenPausesAndAShortHissIsNotHeld) {
    // 0.5 s of silence, 0.8 s of noise, then 0.5 s of silence. The tolerance of 260 Hz is 4 % of
    // 6500, the middle of the band.
    const auto held = SummariseHeld(AnalyseSound(
        Joined(Joined(Silence(0.5), BandNoise(5000, 8000, 0.8, -20)), Silence(0.5)), kSibilantRate));
    EXPECT_TRUE(held.Held);
    EXPECT_NEAR(held.LongestMs, 800, 40);
    EXPECT_NEAR(held.CentreHz, 6500, 260);
    // The noise is only 0.8 of the 1.8 s, so a share above 0.9 is reached only if the share is
    // counted over the sounding frames.
    EXPECT_GT(held.HeldShare, 0.9);  // the silence around it is not counted as sound

    // A 0.2 s hiss is too short to count as held, but its centre is still measured.
    const auto brief = SummariseHeld(AnalyseSound(Joined(Silence(0.5), BandNoise(5000, 8000, 0.2, -20)), kSibilantRate));
    EXPECT_FALSE(brief.Held);
    EXPECT_GT(brief.CentreHz, 0);
}

}  // namespace
