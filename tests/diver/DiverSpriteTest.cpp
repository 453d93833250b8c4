// The diver's motion rules without pictures: glides, chained glides, drifting and steering.
#include "games/diver/CZuvadGad.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Canvas.h"

namespace {

struct Fixture {
    plat::Bitmap buffer{200, 200};
    plat::Bitmap background{200, 200};
    // The last two arguments act as the hot-spot offset, as HotspotGlideAndDrift shows.
    CZuvadGad diver{buffer, background, 40, 60, 10, 20};
};

TEST(CZuvadGad, GlideOfTenFramesEndsExactlyAndCallsBackOnce) {
    Fixture f;
    f.diver.X = 100;
    int arrivals = 0;
    // A glide of ten frames to (200, 0); starting from X = 100, each Step adds (200 - 100) / 10 =
    // 10.
    f.diver.StartMove(10, 200, 0, plat::Rect{}, [&](CZuvadGad&) { ++arrivals; });
    std::vector<int> xs;
    for (int i = 0; i < 10; ++i) {
        f.diver.Step();
        xs.push_back(f.diver.X);
    }
    EXPECT_EQ(xs, (std::vector<int>{110, 120, 130, 140, 150, 160, 170, 180, 190, 200}));
    EXPECT_EQ(arrivals, 1);
    // Steps counts down to 0 as the glide ends. The extra Step after that moves nothing and does
    // not call back again.
    EXPECT_EQ(f.diver.Steps, 0);
    f.diver.Step();
    EXPECT_EQ(f.diver.X, 200);
    EXPECT_EQ(arrivals, 1);
}

TEST(CZuvadGad, AChainedGlideStartsWithoutAPauseFrame) {
    Fixture f;
    // The arrival callback starts a second glide on the same diver, so frame 3 already moves Y by
    // 40 / 2 = 20 with no idle frame in between.
    f.diver.StartMove(2, 20, 0, plat::Rect{}, [](CZuvadGad& d) { d.StartMove(2, 20, 40, plat::Rect{}, nullptr); });
    f.diver.Step();
    f.diver.Step();
    EXPECT_EQ(f.diver.X, 20);
    f.diver.Step();
    EXPECT_EQ(f.diver.Y, 20);
    f.diver.Step();
    EXPECT_EQ(f.diver.Y, 40);
}

TEST(CZuvadGad, HotspotGlideAndDrift) {
    Fixture f;
    // Aims the hot spot at (50, 70); with the (10, 20) offset, the corner lands at 50 - 10 = 40
    // and 70 - 20 = 50.
    f.diver.StartMoveHotspot(1, 50, 70, plat::Rect{}, nullptr);
    f.diver.Step();
    EXPECT_EQ(f.diver.X, 40);
    EXPECT_EQ(f.diver.Y, 50);
    // A raft's speed as a drift: no steps, a velocity.
    f.diver.VY = -2;
    f.diver.Step();
    f.diver.Step();
    EXPECT_EQ(f.diver.Y, 46);
}

TEST(CZuvadGad, SteeringStaysInItsRange) {
    Fixture f;
    f.diver.MinY = 50;
    f.diver.MaxY = 600;
    f.diver.Y = 52;
    // 52 - 4 = 48 is held at MinY, giving 50, and OldY keeps the previous 52.
    f.diver.MoveVertical(-4);
    EXPECT_EQ(f.diver.Y, 50);
    EXPECT_EQ(f.diver.OldY, 52);
    f.diver.Y = 700;
    // ClampedY only reports the clamped value; Y itself stays at 700.
    EXPECT_EQ(f.diver.ClampedY(), 600);
    EXPECT_EQ(f.diver.Y, 700);
}

TEST(CZuvadGad, ClippedDrawingKeepsOutsideThePixels) {
    Fixture f;
    f.diver.X = 10;
    f.diver.Y = 10;
    f.diver.Clip = plat::Rect{0, 40, 200, 200};
    f.buffer.GetCanvas().BrushColour = plat::kBlack;
    f.buffer.GetCanvas().FillRect(plat::Rect{0, 0, 200, 200});
    // The background is copied back at the diver's place, but only inside Clip, whose top edge is
    // at 40.
    f.diver.RestoreBackground();
    // Only the part inside the clip got the (white) background back.
    EXPECT_EQ(f.buffer.Pixel(20, 30), plat::kBlack);
    EXPECT_EQ(f.buffer.Pixel(20, 50), plat::kWhite);
}

}  // namespace
