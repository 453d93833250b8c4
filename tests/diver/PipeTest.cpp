// One pipe without a screen: the chain's wrapping, the landing rule, carrying the diver and
// letting him go at the window's edges, the highlights, and a pipe with no rafts at all.
#include "games/diver/CZuvadRura.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/CDisplay.h"
#include "games/diver/CZuvadGad.h"
#include "platform/Bitmap.h"

namespace {

constexpr int kTop = 60, kHeight = 649, kRaftW = 93, kRaftH = 126, kLeft = 300;
constexpr int kPitch = kRaftH + 14;  // the 1024x768 gap

struct PipeFixture {
    CDisplay display{plat::Size{1024, 768}};
    plat::Bitmap buffer{1024, 768};
    plat::Bitmap background{1024, 768};
    std::array<CSlowa::SPaczka, 8> words;
    CZuvadRura pipe{buffer, background, display, nullptr, kLeft, kTop, kHeight, kRaftW, kRaftH};
    CZuvadGad diver{buffer, background, 60, 120, 30, 80};

    // Eight rafts, alternately correct and wrong, the first at firstY.
    explicit PipeFixture(int speed, int firstY = 0) {
        for (int i = 0; i < 8; ++i) pipe.AddRaft(&words[i], i % 2 == 0);
        pipe.SetSpeed(speed);
        for (CZuvadRura::STratwa* raft : pipe.Rafts) raft->Y += firstY;
    }
    std::vector<int> Ys() const {
        std::vector<int> ys;
        for (const CZuvadRura::STratwa* raft : pipe.Rafts) ys.push_back(raft->Y);
        return ys;
    }
    std::vector<const CSlowa::SPaczka*> Order() const {
        std::vector<const CSlowa::SPaczka*> order;
        for (const CZuvadRura::STratwa* raft : pipe.Rafts) order.push_back(raft->Word);
        return order;
    }
    // Puts the diver's hot spot on the raft.
    void AimAt(const CZuvadRura::STratwa& raft) { diver.Y = raft.Y + 10 - diver.HotY; }
    // One frame as the form runs it: the pipe moves, then the diver.
    void Frame() {
        pipe.Update();
        diver.Step();
    }
};

bool Contiguous(const std::vector<int>& ys) {
    for (size_t i = 1; i < ys.size(); ++i)
        if (ys[i] - ys[i - 1] != kPitch) return false;
    return true;
}

TEST(CZuvadRura, RaftsAreChainedFromTheTop) {
    PipeFixture f(0);
    EXPECT_EQ(f.Ys(), (std::vector<int>{0, 140, 280, 420, 560, 700, 840, 980}));
    f.pipe.AddRaft(nullptr, true);
    EXPECT_EQ(f.pipe.Rafts.Count(), 8) << "a null word adds no raft";
}

TEST(CZuvadRura, WrapsUpwardsInTheFrameTheRaftLeaves) {
    PipeFixture f(-2, kTop - kRaftH + 1);  // the first raft one pixel above the wrap line
    const CSlowa::SPaczka* first = f.Order().front();
    f.pipe.Update();  // its Y reaches Top - RaftHeight - 1
    EXPECT_EQ(f.Order().back(), first);
    EXPECT_EQ(f.Ys().back(), f.Ys()[6] + kPitch);
    EXPECT_TRUE(Contiguous(f.Ys()));
}

TEST(CZuvadRura, WrapsDownwardsAsSoonAsAHoleWouldOpen) {
    PipeFixture f(+2, kTop - 2);
    const CSlowa::SPaczka* last = f.Order().back();
    f.pipe.Update();  // the first raft reaches Top
    EXPECT_EQ(f.Order().front(), last);
    EXPECT_EQ(f.Ys().front(), kTop - kPitch);
    EXPECT_TRUE(Contiguous(f.Ys()));
}

TEST(CZuvadRura, AdvanceMovesByTheSpeedsSignAndWrapsAllAtOnce) {
    PipeFixture up(-3, -50);
    up.pipe.Advance(200);
    EXPECT_EQ(up.Ys().front(), -50 + 2 * kPitch - 200) << "two rafts wrapped";
    EXPECT_TRUE(Contiguous(up.Ys()));

    PipeFixture still(0);
    still.pipe.Advance(60);
    EXPECT_EQ(still.Ys().front(), 0);
}

TEST(CZuvadRura, LandingRaftOnlyWhenTheRaftStaysInsideAfterTheJump) {
    PipeFixture down(+1, 0);
    CZuvadRura::STratwa* low = down.pipe.RaftAt(700);
    low->Y = kTop + kHeight - kRaftH - 3;  // fully visible now, 7 pixels out after ten frames
    down.AimAt(*low);
    EXPECT_EQ(down.pipe.LandingRaft(down.diver), nullptr);

    PipeFixture up(-1, 0);
    CZuvadRura::STratwa* raft = up.pipe.RaftAt(420);
    up.AimAt(*raft);
    EXPECT_EQ(up.pipe.LandingRaft(up.diver), raft);
    up.pipe.Attach(up.diver);
    EXPECT_EQ(up.pipe.Rider, &up.diver);
    EXPECT_EQ(up.pipe.LandingRaft(up.diver), nullptr) << "a pipe carrying the diver offers nothing";
}

TEST(CZuvadRura, RaftAtTakesTheLastRaftAboveTheHeight) {
    PipeFixture f(0);
    EXPECT_EQ(f.pipe.RaftAt(140 - 7)->Y, 140);  // half the gap above the raft belongs to it
    EXPECT_EQ(f.pipe.RaftAt(140 - 8)->Y, 0);
    EXPECT_EQ(f.pipe.RaftAt(-500)->Y, 0) << "the first raft when none is above";
}

struct CarryCase {
    const char* what;
    int speed;
    int releasedAtY;  // the diver's top edge when the raft lets him go
};

TEST(CZuvadRura, CarriesTheDiverAndLetsHimGoAtTheEdges) {
    const CarryCase cases[] = {
        {"upwards: top edge + 36 above the window", -1, kTop - 36 - 1 + 1},
        {"downwards: top edge + 156 at the window's bottom", +1, kTop + kHeight - 156 - 1},
    };
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(c.what);
        PipeFixture f(c.speed, 0);
        CZuvadRura::STratwa* raft = f.pipe.RaftAt(380);
        f.AimAt(*raft);
        int lost = 0;
        f.pipe.OnRiderLost = [&](CZuvadRura&) { ++lost; };
        f.pipe.Attach(f.diver);
        for (int frame = 0; frame < 10; ++frame) f.Frame();
        EXPECT_FALSE(f.pipe.RiderSettled) << "settled in the frame after the landing";
        f.Frame();
        EXPECT_TRUE(f.pipe.RiderSettled);
        EXPECT_EQ(f.diver.VY, static_cast<float>(c.speed));
        int y = 0;
        for (int frame = 0; frame < 2000 && lost == 0; ++frame) {
            y = f.diver.Y;
            f.Frame();
        }
        EXPECT_EQ(lost, 1);
        EXPECT_EQ(y, c.releasedAtY);
        EXPECT_EQ(f.pipe.Rider, nullptr);
        EXPECT_FALSE(f.diver.Riding);
        EXPECT_EQ(f.diver.Steps, 29) << "a 30-frame glide out of the window, one frame gone";
    }
}

TEST(CZuvadRura, WillLoseRiderLooksAhead) {
    PipeFixture f(-1, 0);
    EXPECT_FALSE(f.pipe.WillLoseRider(16));
    f.AimAt(*f.pipe.RaftAt(420));
    f.pipe.Attach(f.diver);
    f.diver.Y = kTop - 36 + 16;  // sixteen frames from the edge: not yet
    EXPECT_FALSE(f.pipe.WillLoseRider(16));
    f.diver.Y -= 1;
    EXPECT_TRUE(f.pipe.WillLoseRider(16));
    EXPECT_NE(f.pipe.Detach(), nullptr);
    EXPECT_FALSE(f.pipe.WillLoseRider(16));
}

TEST(CZuvadRura, BlankCoversEveryRaftAndTheHintMarksOnlyWrongOnes) {
    PipeFixture f(0, kTop);
    f.pipe.Blank(5);
    f.pipe.HighlightHint(50);
    EXPECT_EQ(f.pipe.HighlightMode, CZuvadRura::kBlankMode) << "a hint during the blank does nothing";
    f.pipe.DrawRafts();
    EXPECT_EQ(f.buffer.Pixel(kLeft + 45, kTop + 60), CZuvadRura::kBlankColour);
    EXPECT_EQ(f.buffer.Pixel(kLeft + 45, kTop + kPitch + 60), CZuvadRura::kBlankColour);

    f.pipe.HighlightTimer = 0;
    f.pipe.RestoreWindow();
    f.pipe.HighlightHint(50);
    f.pipe.DrawRafts();
    // The frame of a wrong raft (the second) is red; the correct first raft stays as it was.
    EXPECT_EQ(f.buffer.Pixel(kLeft, kTop + kPitch + 60), CZuvadRura::kWrongColour);
    EXPECT_EQ(f.buffer.Pixel(kLeft, kTop + 60), plat::kWhite);
}

TEST(CZuvadRura, APipeWithoutRaftsDoesNothing) {
    PipeFixture f(0);
    CZuvadRura empty{f.buffer, f.background, f.display, nullptr, kLeft, kTop, kHeight, kRaftW, kRaftH};
    for (int speed : {-2, 0, 3}) {
        empty.SetSpeed(speed);
        empty.Advance(60);
        empty.Update();
    }
    EXPECT_EQ(empty.RaftAt(100), nullptr);
    EXPECT_EQ(empty.LandingRaft(f.diver), nullptr);
    empty.Attach(f.diver);
    EXPECT_EQ(empty.Rider, nullptr);
    EXPECT_FALSE(f.diver.Riding);
    empty.DrawRafts();
}

}  // namespace
