#include <gtest/gtest.h>

#include "sibilant/HeldSibilant.h"
#include "sibilant/SibilantTargets.h"
#include "sibilant/SibilantTracker.h"
#include "support/SibilantSounds.h"

namespace {

using namespace testsupport;
using sibilant::Place;

struct Held {
    const char* file;
    Place place;
};
constexpr Held kHeld[] = {{"sz", Place::SZ}, {"si", Place::SS}, {"s", Place::S}};

sibilant::HeldSibilant Summary(const char* file) {
    return sibilant::SummariseHeld(sibilant::AnalyseSound(SibilantFixture(file), kSibilantRate));
}

TEST(SynthesisedSibilants, SzLiesLowestSHighestAndEachIsHeldThroughout) {
    const auto sz = Summary("sz"), si = Summary("si"), s = Summary("s");
    for (const auto* h : {&sz, &si, &s}) {
        EXPECT_TRUE(h->Held);
        EXPECT_GT(h->HeldShare, 0.95);
    }
    EXPECT_LT(sz.CentreHz + 400, si.CentreHz);
    EXPECT_LT(si.CentreHz + 600, s.CentreHz);
    EXPECT_LT(si.PeakHz + 1000, s.PeakHz);
}

// The therapist records each sound as the child's "wzorzec"; afterwards every frame of the held
// sound (once the steadying frames have filled) is nearest its own place, and on target.
TEST(SynthesisedSibilants, AgainstTheirOwnWzorzecEveryHeldFrameIsToldApart) {
    sibilant::Wzorce wzorce;
    for (const Held& h : kHeld) {
        const auto summary = Summary(h.file);
        wzorce[static_cast<size_t>(h.place)] = sibilant::SibilantMeasures{summary.CentreHz, summary.PeakHz};
    }
    const sibilant::TargetSet targets(wzorce);
    for (const Held& h : kHeld) {
        SCOPED_TRACE(h.file);
        const auto frames = sibilant::AnalyseSound(SibilantFixture(h.file), kSibilantRate);
        int held = 0;
        const size_t edge = sibilant::SibilantTracker::kSteadyingFrames;
        for (size_t i = edge; i + edge < frames.size(); ++i) {
            if (!frames[i - edge].Sibilant || !frames[i + edge].Sibilant) continue;  // the sound starts or ends
            ASSERT_TRUE(frames[i].Sibilant) << "frame " << i;
            const sibilant::SibilantMeasures m{frames[i].CentreHz, frames[i].PeakHz};
            EXPECT_EQ(sibilant::PlaceName(targets.Nearest(m)), std::string(sibilant::PlaceName(h.place))) << "frame " << i;
            ++held;
        }
        EXPECT_GT(held, 70);
    }
}

TEST(SynthesisedSibilants, TheDefaultRangesJudgeEachWholeSoundRight) {
    const sibilant::TargetSet defaults;
    for (const Held& h : kHeld) {
        SCOPED_TRACE(h.file);
        const auto summary = Summary(h.file);
        EXPECT_EQ(defaults.Nearest({summary.CentreHz, summary.PeakHz}), h.place);
    }
}

// Z and Ż are judged on the noise above their voicing, and their noise lies where their voiceless
// partners' does: Ż low as SZ, Z high as S.
TEST(SynthesisedSibilants, VoicedSibilantsAreHeardOnTheirNoise) {
    const auto z = Summary("z"), zz = Summary("zz");
    EXPECT_TRUE(z.Held);
    EXPECT_TRUE(zz.Held);
    EXPECT_NEAR(zz.CentreHz, Summary("sz").CentreHz, 300);
    EXPECT_NEAR(z.CentreHz, Summary("s").CentreHz, 300);
}

}  // namespace
