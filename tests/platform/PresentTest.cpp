// The screen is composed and presented only where something changed: an idle loop presents
// nothing, drawing hands over just the rectangle drawn, moving or hiding a form uncovers what lies
// beneath, and an animation drawn inside one handler is presented frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/DamageList.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "support/HeadlessApp.h"

namespace {

using plat::Colour;
using plat::Form;
using plat::Rect;
using testsupport::HeadlessApp;

// Paints its whole client area in one colour on erase, so each pixel read back tells which form,
// if any, is visible there.
struct SolidForm : Form {
    Colour colour;
    SolidForm(Colour c, Rect bounds) : colour(c) {
        SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        OnEraseBackground = [this](plat::Canvas& canvas, bool& handled) {
            canvas.BrushColour = colour;
            canvas.FillRect(ClientRect());
            handled = true;
        };
    }
};

constexpr Colour kGrey = plat::MakeColour(128, 128, 128);

// Rect is left, top, right, bottom. {0,0,10,10} and {10,0,20,10} share the edge x=10 and merge
// into {0,0,20,10}; the empty Rect adds nothing.
TEST(DamageList, MergesWhatTouchesAndKeepsApartWhatDoesNot) {
    plat::DamageList d;
    d.Add(Rect{0, 0, 10, 10});
    d.Add(Rect{10, 0, 20, 10});  // touching: one rectangle
    d.Add(Rect{50, 50, 60, 60});
    d.Add(Rect{});
    ASSERT_EQ(d.Rects().size(), 2u);
    EXPECT_EQ(d.Rects()[0], (Rect{0, 0, 20, 10}));
    EXPECT_EQ(d.Rects()[1], (Rect{50, 50, 60, 60}));
    // {15,5,55,55} overlaps both stored rectangles, so all three collapse into their bounding box
    // {0,0,60,60}.
    d.Add(Rect{15, 5, 55, 55});  // bridges both
    ASSERT_EQ(d.Rects().size(), 1u);
    EXPECT_EQ(d.Rects()[0], (Rect{0, 0, 60, 60}));
    // Twenty 5x5 squares with 5-pixel gaps never touch, yet the list stays at nine rectangles or
    // fewer, so some are merged across gaps. Their union is still exact: the last square starts at
    // 100+19*10=290 and ends at 295, and y runs to 105.
    for (int i = 0; i < 20; ++i) d.Add(Rect::FromSize(100 + i * 10, 100, 5, 5));
    EXPECT_LE(d.Rects().size(), 9u);
    Rect all;
    // Take hands the rectangles over and leaves the list empty, as the next check shows.
    for (const Rect& r : d.Take()) all = plat::UnionRect(all, r);
    EXPECT_EQ(all, (Rect{0, 0, 295, 105}));
    EXPECT_TRUE(d.Empty());
}

TEST(Present, AnIdleLoopPresentsNothingAndADrawingOnlyItsRectangle) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    int presents = 0;
    // The count is read in the first step so that start-up presents are excluded. The five idle
    // one-second waits that follow must add none.
    app.Step([&] { presents = app.Backend().PresentCount(); });
    for (int i = 0; i < 5; ++i) app.Step([&] { app.Wait(1000); });
    app.Step([&] {
        EXPECT_EQ(app.Backend().PresentCount(), presents) << "an idle loop presented";
        main.GetCanvas().BrushColour = plat::kRed;
        main.GetCanvas().FillRect(Rect{100, 50, 120, 60});
    });
    app.Step([&] {
        EXPECT_EQ(app.Backend().PresentCount(), presents + 1);
        // Only the filled rectangle is handed over, not the whole form.
        EXPECT_EQ(app.Backend().LastPresented(), (std::vector<Rect>{Rect{100, 50, 120, 60}}));
        EXPECT_EQ(app.Pixel(110, 55), plat::kRed);
        EXPECT_EQ(app.Pixel(99, 55), kGrey);
    });
    app.Run(main);
    EXPECT_TRUE(app.ScriptExhausted());
}

TEST(Present, MovingHidingAndRaisingAFormRecomposeWhatItCoveredAndUncovered) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 400, 600});  // the right part of the screen stays black
    // box spans 300..500 by 100..200 and other spans 350..450 by 150..250. other is shown last, so
    // it lies on top where they overlap, for example at 400,180.
    SolidForm box(plat::kRed, Rect{300, 100, 500, 200});
    SolidForm other(plat::kBlue, Rect{350, 150, 450, 250});
    app.Step([&] {
        box.Show();
        other.Show();
    });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(320, 120), plat::kRed);
        EXPECT_EQ(app.Pixel(400, 180), plat::kBlue);
        // Raising box puts it above other, so 400,180 turns red in the next step.
        box.BringToFront();
    });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(400, 180), plat::kRed);
        // Moving box to 300..500 by 300..400 uncovers its old place: grey where main lies beneath,
        // black past main's right edge at 400, and blue where other lies.
        box.SetBounds(300, 300, 200, 100);
    });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(320, 120), kGrey);
        EXPECT_EQ(app.Pixel(480, 120), plat::kBlack);
        EXPECT_EQ(app.Pixel(400, 180), plat::kBlue);
        EXPECT_EQ(app.Pixel(480, 350), plat::kRed);
        // Hiding other uncovers 380,180, which shows main's grey, and 420,180, which lies past
        // main and shows black.
        other.Hide();
    });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(380, 180), kGrey);
        EXPECT_EQ(app.Pixel(420, 180), plat::kBlack);
    });
    app.Run(main);
    EXPECT_TRUE(app.ScriptExhausted());
}

// Each frame fills the same rectangle and then sleeps 40 ms inside the one handler. The pixel read
// after each sleep shows that frame's colour, and the present count grows by exactly one per
// frame, so each sleep presents the drawing made before it.
TEST(Present, AnAnimationInsideOneHandlerIsPresentedFrameByFrame) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    std::vector<Colour> seen;
    std::vector<int> presentsSeen;
    app.Step([&] {
        for (int frame = 0; frame < 4; ++frame) {
            main.GetCanvas().BrushColour = plat::MakeColour(frame * 60, 0, 0);
            main.GetCanvas().FillRect(Rect{10, 10, 50, 50});
            app.App().Sleep(40);
            seen.push_back(app.Pixel(20, 20));
            presentsSeen.push_back(app.Backend().PresentCount());
        }
    });
    app.Run(main);
    ASSERT_EQ(seen.size(), 4u);
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(seen[frame], plat::MakeColour(frame * 60, 0, 0));
        if (frame > 0) {
            EXPECT_EQ(presentsSeen[frame], presentsSeen[frame - 1] + 1);
        }
    }
}

// An Expose event from the backend marks the whole screen damaged, so the next present hands over
// a single 800x600 rectangle.
TEST(Present, AnExposedWindowGetsTheWholeScreenAgain) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    int presents = 0;
    app.Step([&] {
        presents = app.Backend().PresentCount();
        plat::InputEvent expose;
        expose.Type = plat::InputEvent::Kind::Expose;
        app.Backend().PushEvent(expose);
    });
    app.Step([&] {
        EXPECT_EQ(app.Backend().PresentCount(), presents + 1);
        EXPECT_EQ(app.Backend().LastPresented(), (std::vector<Rect>{Rect{0, 0, 800, 600}}));
    });
    app.Run(main);
}

}  // namespace
