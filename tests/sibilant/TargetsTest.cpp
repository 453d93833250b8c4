/*
 * Checks the default sibilant targets and a child's wzorzec over them. The needle puts SZ at 0, Ś
 * at 1 and S at 2, and OnTarget needs both the nearest place and that place's range. A wzorzec
 * replaces its own place and rescales the defaults, and the screen names are checked last.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sibilant/SibilantTargets.h"

namespace {

using sibilant::Place;
using sibilant::SibilantMeasures;
using sibilant::TargetSet;

SibilantMeasures Middle(Place p) { return TargetSet().Of(p).Centre; }

TEST(SibilantTargets, TheNeedleStandsAtEachPlaceAndBetweenTwoForASoundBetweenThem) {
    const TargetSet targets;
    EXPECT_NEAR(targets.NeedlePosition(Middle(Place::SZ)), 0.0, 0.02);
    EXPECT_NEAR(targets.NeedlePosition(Middle(Place::SS)), 1.0, 0.02);
    EXPECT_NEAR(targets.NeedlePosition(Middle(Place::S)), 2.0, 0.02);
    // From SZ to S the needle only ever moves on, and passes Ś's mark on the way.
    double last = -1;
    bool passedSs = false;
    // Takes 41 even steps from SZ's centre to S's, moving both measures together; the 1e-9 slack
    // admits rounding but no real step back.
    for (int step = 0; step <= 40; ++step) {
        const double t = step / 40.0;
        const SibilantMeasures m{Middle(Place::SZ).CentreHz * (1 - t) + Middle(Place::S).CentreHz * t,
                                 Middle(Place::SZ).PeakHz * (1 - t) + Middle(Place::S).PeakHz * t};
        const double needle = targets.NeedlePosition(m);
        EXPECT_GE(needle, last - 1e-9) << step;
        passedSs = passedSs || std::abs(needle - 1.0) < 0.15;
        last = needle;
    }
    EXPECT_TRUE(passedSs);
}

TEST(SibilantTargets, OnTargetOnlyNearestTheTargetAndInsideItsRange) {
    const TargetSet targets;
    const SibilantMeasures s = Middle(Place::S);
    EXPECT_TRUE(targets.OnTarget(s, Place::S));
    // S's own centre is not on target for Ś, because OnTarget requires the target to be the
    // nearest place.
    EXPECT_FALSE(targets.OnTarget(s, Place::SS));
    // A point half as far again beyond S is still nearest S, yet it lies outside S's range and so
    // is off target.
    const SibilantMeasures farAbove{s.CentreHz * 1.5, s.PeakHz * 1.5};
    EXPECT_EQ(targets.Nearest(farAbove), Place::S);
    EXPECT_FALSE(targets.OnTarget(farAbove, Place::S));
}

TEST(SibilantTargets, AWzorzecReplacesItsPlaceAndMovesTheOthersAlike) {
    sibilant::Wzorce wzorce;
    const SibilantMeasures ownS{Middle(Place::S).CentreHz * 1.2, Middle(Place::S).PeakHz * 1.1};
    wzorce[static_cast<size_t>(Place::S)] = ownS;
    const TargetSet targets(wzorce);
    EXPECT_TRUE(targets.Of(Place::S).Own);
    EXPECT_DOUBLE_EQ(targets.Of(Place::S).Centre.CentreHz, ownS.CentreHz);
    EXPECT_DOUBLE_EQ(targets.Of(Place::S).Centre.PeakHz, ownS.PeakHz);
    EXPECT_FALSE(targets.Of(Place::SZ).Own);
    // The default places are expected to scale by the centres' ratio of 1.2 in both measures,
    // though the recorded peak is only 1.1 times the default.
    EXPECT_NEAR(targets.Of(Place::SZ).Centre.CentreHz, Middle(Place::SZ).CentreHz * 1.2, 1);
    EXPECT_NEAR(targets.Of(Place::SS).Centre.PeakHz, Middle(Place::SS).PeakHz * 1.2, 1);
    // A damaged wzorzec (no measures) counts as none.
    sibilant::Wzorce damaged;
    // Slot 0, read back as SZ, holds zeros; it is ignored and leaves S at its unscaled default.
    damaged[0] = SibilantMeasures{0, 0};
    EXPECT_FALSE(TargetSet(damaged).Of(Place::SZ).Own);
    EXPECT_DOUBLE_EQ(TargetSet(damaged).Of(Place::S).Centre.CentreHz, Middle(Place::S).CentreHz);
}

TEST(SibilantTargets, NamesAreTheOnesOnTheScreen) {
    EXPECT_STREQ(sibilant::PlaceName(Place::SZ), "SZ");
    EXPECT_STREQ(sibilant::PlaceName(Place::SS), "Ś");
    EXPECT_STREQ(sibilant::PlaceName(Place::S), "S");
    // Names are read regardless of case, and only the three places have one, so Z gives none.
    EXPECT_EQ(sibilant::PlaceOfName("ś"), Place::SS);
    EXPECT_EQ(sibilant::PlaceOfName("sz"), Place::SZ);
    EXPECT_EQ(sibilant::PlaceOfName("Z"), std::nullopt);
}

}  // namespace
