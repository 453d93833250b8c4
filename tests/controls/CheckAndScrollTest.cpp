// The check button, the scroll thumb and the scroll bar.
#include <gtest/gtest.h>

#include <string>

#include "ControlsFixture.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CScrollBar.h"
#include "gfx/controls/CScrollBut.h"

namespace controlstest {
namespace {

// A 200 x 150 form over a clean background, as the main menu is.
struct Bench {
    // Members are built in declaration order, so the tiny pack is active before anything loads a
    // picture. It is destroyed last, so it stays active until every other member is gone.
    TinyPack pack;
    testsupport::HeadlessApp app{200, 150};
    plat::Form form;
    plat::Bitmap background{200, 150};
    plat::Action action;
    int clicks = 0;

    Bench() {
        form.SetBounds(0, 0, 200, 150);
        plat::Canvas& c = background.GetCanvas();
        c.BrushColour = kBack;
        c.FillRect(plat::Rect{0, 0, 200, 150});
        action.OnExecute = [this] { ++clicks; };
        // Each repaint copies the background, so any place a control no longer covers shows kBack
        // again.
        form.OnPaint = [this] { form.GetCanvas().Draw(0, 0, background); };
    }
    plat::Colour OnForm(int x, int y) const { return form.Surface().Pixel(x, y); }
};

// Drawing shows "chk_D" (kOff), SetChecked(true) redraws at once with kOn, and hiding leaves the
// last picture on the form.
TEST(CheckBut, SetCheckedDrawsAtOnceAndHidingLeavesThePicture) {
    Bench b;
    CCheckBut check(b.form, "chk", b.form.GetCanvas(), 20, 30, &b.action);
    b.app.Step([&] {
        EXPECT_EQ(b.OnForm(25, 35), kBack);  // it draws only when asked
        check.Draw();
        EXPECT_EQ(b.OnForm(25, 35), kOff);
        check.SetChecked(true);
        EXPECT_TRUE(check.IsChecked());
        EXPECT_EQ(b.OnForm(25, 35), kOn);
        check.HideControl();
        EXPECT_FALSE(check.GetImage().Visible());
        EXPECT_EQ(b.OnForm(25, 35), kOn);
    });
    b.app.Run(b.form);
}

// The owner's action decides; a click alone changes nothing.
TEST(CheckBut, ClickRunsTheActionWithoutToggling) {
    Bench b;
    CCheckBut check(b.form, "chk", b.form.GetCanvas(), 20, 30, &b.action);
    // The 16 x 16 picture at (20, 30) covers (25, 35). Once the control is hidden, the second
    // click hits nothing and the count stays 1.
    EXPECT_EQ(check.GetImage().Width(), 16);
    EXPECT_EQ(check.GetImage().Height(), 16);
    b.app.Step([&] { b.app.Click(25, 35); });
    b.app.Step([&] {
        EXPECT_EQ(b.clicks, 1);
        EXPECT_FALSE(check.IsChecked());
        check.HideControl();
        b.app.Click(25, 35);
    });
    b.app.Step([&] { EXPECT_EQ(b.clicks, 1); });
    b.app.Run(b.form);
}

// Every case starts from (20, 30). A coordinate of 0 or less keeps that axis's old value, so (-3,
// 0) moves nothing and (0, 50) moves only y. The image follows the control.
TEST(CheckBut, SetPositionKeepsACoordinateOfZeroOrLess) {
    struct Case {
        int x, y, left, top;
    };
    for (const Case c : {Case{0, 50, 20, 50}, Case{-3, 0, 20, 30}, Case{60, -1, 60, 30}, Case{1, 1, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Bench b;
        CCheckBut check(b.form, "chk", b.form.GetCanvas(), 20, 30, &b.action);
        check.SetPosition(c.x, c.y);
        EXPECT_EQ(check.Left(), c.left);
        EXPECT_EQ(check.Top(), c.top);
        EXPECT_EQ(check.GetImage().Left(), c.left);
        EXPECT_EQ(check.GetImage().Top(), c.top);
    }
}

// The step is (bottom − top) / 22 in integer division: 220/22 = 10, 253/22 = 11, 21/22 = 0 and
// 22/22 = 1. It is 8 before SetTrack. After kListSteps steps down the thumb sits kListSteps × step
// below the top and must not pass the bottom.
TEST(ScrollBar, StepIsTheTrackLengthOverTwentyTwo) {
    struct Case {
        int top, bottom, step;
    };
    for (const Case c : {Case{100, 320, 10}, Case{174, 427, 11}, Case{100, 121, 0}, Case{100, 122, 1}}) {
        SCOPED_TRACE(std::to_string(c.top) + ".." + std::to_string(c.bottom));
        Bench b;
        CScrollBar bar(b.form, 5, 5, b.form.GetCanvas(), b.background.GetCanvas());
        EXPECT_EQ(bar.Step(), 8);
        bar.SetTrack(150, c.top, c.bottom);
        EXPECT_EQ(bar.Step(), c.step);
        EXPECT_EQ(bar.Thumb().Left(), 150);
        EXPECT_EQ(bar.Thumb().Top(), c.top);
        for (int i = 0; i < CScrollBar::kListSteps; ++i) bar.StepDown();
        EXPECT_EQ(bar.Y(), c.top + CScrollBar::kListSteps * c.step);
        EXPECT_EQ(bar.Thumb().Top(), bar.Y());
        EXPECT_LE(bar.Y(), c.bottom);
        bar.StepUp();
        EXPECT_EQ(bar.Thumb().Top(), c.top + (CScrollBar::kListSteps - 1) * c.step);
    }
}

TEST(ScrollBar, StepShowsAHiddenThumbAtItsNewPlace) {
    Bench b;
    CScrollBar bar(b.form, 150, 20, b.form.GetCanvas(), b.background.GetCanvas());
    // 110/22 = 5. The 10 x 8 thumb starts at y 20, so (155, 24) is on it. After one step it covers
    // y 25..32, which puts (155, 29) on it and (155, 22) off it.
    bar.SetTrack(150, 20, 130);  // step 5
    b.app.Step([&] {
        ASSERT_EQ(b.OnForm(155, 24), kThumb);
        bar.HideThumb();
        EXPECT_EQ(b.OnForm(155, 24), kBack);  // erased at once
        bar.StepDown();
        EXPECT_TRUE(bar.Thumb().Visible());
        EXPECT_EQ(b.OnForm(155, 29), kThumb);
    });
    b.app.Step([&] {
        // After the repaint the old place shows the background again.
        EXPECT_EQ(b.app.Pixel(155, 22), kBack);
        EXPECT_EQ(b.app.Pixel(155, 29), kThumb);
    });
    b.app.Run(b.form);
}

// Pressing at (105, 54) inside the 10 x 8 thumb at (100, 50) starts a drag, but moving the mouse
// leaves Left and Top unchanged. Releasing at (140, 120), off the thumb, ends the drag without
// running the action.
TEST(ScrollBut, PressingAndMovingLeavesTheThumbInPlace) {
    Bench b;
    CScrollBut thumb(b.form, "scroll", b.form.GetCanvas(), b.background.GetCanvas(), 100, 50, &b.action);
    b.app.Step([&] {
        b.app.MouseMove(105, 54);
        b.app.MouseDown(105, 54);
        b.app.MouseMove(105, 90);
        b.app.MouseMove(140, 120);
    });
    b.app.Step([&] {
        EXPECT_TRUE(thumb.Dragging());
        EXPECT_EQ(thumb.Left(), 100);
        EXPECT_EQ(thumb.Top(), 50);
        EXPECT_EQ(b.app.Pixel(105, 54), kThumb);
        b.app.MouseUp(140, 120);
    });
    b.app.Step([&] {
        EXPECT_FALSE(thumb.Dragging());
        EXPECT_EQ(thumb.Top(), 50);
        EXPECT_EQ(b.clicks, 0);  // released outside: no click
    });
    b.app.Run(b.form);
}

// Here only a negative value is kept out: -1 keeps x at 100, while 0 is taken, unlike CCheckBut,
// which also rejects 0.
TEST(ScrollBut, SetPositionKeepsANegativeCoordinate) {
    Bench b;
    CScrollBut thumb(b.form, "scroll", b.form.GetCanvas(), b.background.GetCanvas(), 100, 50);
    thumb.SetPosition(-1, 70);
    EXPECT_EQ(thumb.Left(), 100);
    EXPECT_EQ(thumb.Top(), 70);
    thumb.SetPosition(0, -2);
    EXPECT_EQ(thumb.Left(), 0);
    EXPECT_EQ(thumb.Top(), 70);
}

// The sentinel painted over the thumb's rectangle must survive the mouse entering while the other
// form is shown, which proves nothing was drawn.
TEST(ScrollBut, MouseEnteringAnInactiveFormDrawsNothing) {
    Bench b;
    CScrollBut thumb(b.form, "scroll", b.form.GetCanvas(), b.background.GetCanvas(), 100, 50);
    plat::Form other;
    other.SetBounds(0, 0, 20, 20);
    b.app.Step([&] { other.Show(); });
    b.app.Step([&] {
        plat::Canvas& c = b.form.GetCanvas();
        c.BrushColour = kSentinel;
        c.FillRect(thumb.BoundsRect());
        b.app.MouseMove(105, 54);
    });
    b.app.Step([&] { EXPECT_EQ(b.OnForm(105, 54), kSentinel); });
    b.app.Run(b.form);
}

// Names missing from the pack construct without throwing and give 0-size pictures, and the check
// button accepts a null action.
TEST(CheckAndScroll, MissingPicturesGiveEmptyControls) {
    Bench b;
    std::unique_ptr<CCheckBut> check;
    std::unique_ptr<CScrollBar> bar;
    ASSERT_NO_THROW(check = std::make_unique<CCheckBut>(b.form, "nothing", b.form.GetCanvas(), 20, 30, nullptr));
    EXPECT_EQ(check->GetImage().Width(), 0);
    check->Draw();  // draws nothing, and does not fail
    ASSERT_NO_THROW(bar = std::make_unique<CScrollBar>(b.form, 5, 5, b.form.GetCanvas(), b.background.GetCanvas()));
    // The tiny pack does have "scroll"; an empty pack would leave the thumb 0 x 0.
    EXPECT_EQ(bar->Thumb().Width(), 10);
    CScrollBut none(b.form, "nothing", b.form.GetCanvas(), b.background.GetCanvas(), 5, 5);
    EXPECT_EQ(none.Width(), 0);
    EXPECT_EQ(none.Height(), 0);
}

}  // namespace
}  // namespace controlstest
