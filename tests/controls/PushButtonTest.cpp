// Push buttons driven through the real message loop with the mouse, as a child uses them.
#include <gtest/gtest.h>

#include <string>

#include "ControlsFixture.h"

namespace controlstest {
namespace {

// A point inside the button. The bench places the control at (kX, kY), and each picture check
// below samples this one pixel.
constexpr int kInX = ButtonBench::kX + kInsideX;
constexpr int kInY = ButtonBench::kY + kInsideY;

// The steps run in order inside Run. Each one checks the picture left by the previous step's mouse
// event, so every transition is tested on its own: normal, highlighted on hover, pressed on down,
// highlighted again on up, and normal after leaving.
TEST(PushButton, ClickShowsPressedThenHighlightedAndRunsTheActionOnce) {
    for (Kind kind : {Kind::C, Kind::P, Kind::W}) {
        SCOPED_TRACE(NameOf(kind));
        ButtonBench b(kind);
        b.app.Step([&] {
            EXPECT_EQ(b.app.Pixel(kInX, kInY), kNormal);
            b.app.MouseMove(kInX, kInY);
        });
        b.app.Step([&] {
            EXPECT_EQ(b.app.Pixel(kInX, kInY), kHighlighted);
            b.app.MouseDown(kInX, kInY);
        });
        b.app.Step([&] {
            EXPECT_EQ(b.app.Pixel(kInX, kInY), kPressed);
            // The action must not run on the press. It runs on the release, so clicks is still 0
            // here and exactly 1 after MouseUp.
            EXPECT_EQ(b.clicks, 0);
            b.app.MouseUp(kInX, kInY);
        });
        b.app.Step([&] {
            EXPECT_EQ(b.app.Pixel(kInX, kInY), kHighlighted);
            EXPECT_EQ(b.clicks, 1);
            // Moving to (5, 5), away from the button, must put it back to normal in the next step.
            b.app.MouseMove(5, 5);
        });
        b.app.Step([&] { EXPECT_EQ(b.app.Pixel(kInX, kInY), kNormal); });
        b.app.Run(b.form);
    }
}

// The second press of a double click never runs the action; only P and W let the image control
// see it (its double-click event).
TEST(PushButton, DoubleClickRunsTheActionOnce) {
    for (Kind kind : {Kind::C, Kind::P, Kind::W}) {
        SCOPED_TRACE(NameOf(kind));
        ButtonBench b(kind);
        // Counts the control's own double-click event, which is kept apart from b.clicks, the
        // action counter.
        int doubleClicks = 0;
        b.Control().OnDblClick = [&] { ++doubleClicks; };
        b.app.Step([&] { b.app.DoubleClick(kInX, kInY); });
        b.app.Step([&] {
            EXPECT_EQ(b.clicks, 1);
            // C never raises OnDblClick, so its count stays 0, while P and W each count one; all
            // three still run the action just once.
            EXPECT_EQ(doubleClicks, kind == Kind::C ? 0 : 1);
        });
        b.app.Run(b.form);
    }
}

TEST(PushButton, MouseEnteringWhileAnotherFormIsActiveLeavesTheState) {
    for (Kind kind : {Kind::C, Kind::P, Kind::W}) {
        SCOPED_TRACE(NameOf(kind));
        ButtonBench b(kind);
        plat::Form other;
        // Shown in the first step, this second form takes activation from the bench form, as the
        // next step asserts before the mouse moves in.
        other.SetBounds(150, 100, 40, 40);
        b.app.Step([&] { other.Show(); });
        b.app.Step([&] {
            ASSERT_FALSE(b.form.Active());
            b.app.MouseMove(kInX, kInY);
        });
        b.app.Step([&] {
            // Hovering over a button on an inactive form changes neither its state nor its
            // picture.
            EXPECT_EQ(b.State(), ButtonState::Normal);
            EXPECT_EQ(b.app.Pixel(kInX, kInY), kNormal);
        });
        b.app.Run(b.form);
    }
}

// Paint brings C and P back to normal under the mouse; W is only redrawn by the game's own paint
// routine (DrawNormal), so without it the highlighted picture stays.
TEST(PushButton, PaintRedrawsCAndPAsNormal) {
    for (Kind kind : {Kind::C, Kind::P, Kind::W}) {
        SCOPED_TRACE(NameOf(kind));
        ButtonBench b(kind);
        // Turns off the bench's DrawNormal call on paint, so each kind's own paint handling alone
        // decides what the repaint shows.
        b.drawNormalOnPaint = false;
        b.app.Step([&] { b.app.MouseMove(kInX, kInY); });
        b.app.Step([&] {
            ASSERT_EQ(b.app.Pixel(kInX, kInY), kHighlighted);
            // The mouse is still over the button when the whole form is repainted.
            b.form.Invalidate();
        });
        b.app.Step([&] {
            // With the mouse still inside, C and P go back to Normal in both picture and state,
            // while W keeps Highlighted.
            const bool redrawn = kind != Kind::W;
            EXPECT_EQ(b.app.Pixel(kInX, kInY), redrawn ? kNormal : kHighlighted);
            EXPECT_EQ(b.State(), redrawn ? ButtonState::Normal : ButtonState::Highlighted);
        });
        b.app.Run(b.form);
    }
}

TEST(PushButton, HidingAPButtonErasesItFromTheScreenAtOnce) {
    ButtonBench b(Kind::P);
    b.app.Step([&] {
        // All the checks run within one step, so the erase and the redraw must happen inside Hide
        // and Show themselves, not in a later paint.
        ASSERT_EQ(b.OnForm(kInX, kInY), kNormal);
        b.p->Hide();
        EXPECT_EQ(b.OnForm(kInX, kInY), kBack);
        b.p->Show();
        EXPECT_EQ(b.OnForm(kInX, kInY), kNormal);
    });
    b.app.Run(b.form);
}

TEST(PushButton, HidingAWButtonRestoresWorkBufferAndScreen) {
    ButtonBench b(Kind::W);
    b.app.Step([&] {
        // W draws into the work buffer as well as onto the form, so after Hide both must show the
        // background again.
        ASSERT_EQ(b.InWork(kInX, kInY), kNormal);
        ASSERT_EQ(b.OnForm(kInX, kInY), kNormal);
        b.w->Hide();
        EXPECT_FALSE(b.w->Visible());
        EXPECT_EQ(b.InWork(kInX, kInY), kBack);
        EXPECT_EQ(b.OnForm(kInX, kInY), kBack);
        // Hidden, it is neither drawn nor clicked.
        b.w->DrawNormal();
        EXPECT_EQ(b.InWork(kInX, kInY), kBack);
        b.app.Click(kInX, kInY);
    });
    // The click queued in the previous step has been handled by now, and a hidden W button must
    // not have counted it.
    b.app.Step([&] { EXPECT_EQ(b.clicks, 0); });
    b.app.Run(b.form);
}

TEST(PushButton, SetPositionKeepsACoordinateThatIsNegative) {
    struct Case {
        int x, y, left, top;
    };
    // A negative coordinate keeps the current one. As the cases expect, the bench's P button
    // starts at (50, 40), so (-1, 120) moves only y, (30, -1) moves only x, (-5, -5) moves
    // neither, and (0, 0) is a real position.
    for (const Case c : {Case{-1, 120, 50, 120}, Case{30, -1, 30, 40}, Case{-5, -5, 50, 40}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ButtonBench b(Kind::P);
        // The form is only shown, not run, so the button below is driven by calling it directly.
        b.form.Show();
        b.p->SetPosition(c.x, c.y);
        EXPECT_EQ(b.p->Left(), c.left);
        EXPECT_EQ(b.p->Top(), c.top);
        // It shows itself at the new place.
        plat::Message m = plat::Message::Of(plat::MessageType::LButtonDown);
        // Sending LButtonDown straight to the button makes it paint as pressed, which shows it now
        // draws at the new Left and Top.
        b.p->Perform(m);
        EXPECT_EQ(b.OnForm(c.left + kInsideX, c.top + kInsideY), kPressed);
    }
}

TEST(PushButton, PButtonWithoutAnActionIsClickableAndDoesNothing) {
    TinyPack pack;
    testsupport::HeadlessApp app(200, 150);
    plat::Form form;
    form.SetBounds(0, 0, 200, 150);
    plat::Bitmap background(200, 150);
    // Built directly rather than through the bench, so OnClick is never assigned.
    CPrzyciskP button(form, "btn", form.GetCanvas(), background.GetCanvas(), 10, 10);
    EXPECT_FALSE(button.OnClick);
    app.Step([&] { app.Click(20, 16); });
    // A click on a button with no action must still leave it Highlighted under the mouse and raise
    // nothing.
    app.Step([&] { EXPECT_EQ(button.State(), ButtonState::Highlighted); });
    app.Run(form);
}

// A picture the pack cannot supply is no error: C keeps its fixed size, the others are 0 x 0.
TEST(PushButton, MissingPicturesGiveEmptyButtons) {
    for (Kind kind : {Kind::C, Kind::P, Kind::W}) {
        SCOPED_TRACE(NameOf(kind));
        std::unique_ptr<ButtonBench> b;
        // The bench is built with a picture name the pack cannot supply, and construction must not
        // throw.
        ASSERT_NO_THROW(b = std::make_unique<ButtonBench>(kind, "nothing"));
        const bool fixed = kind == Kind::C;
        // C reports its fixed kWidth by kHeight even without a picture, while P and W take the
        // missing picture's size of 0 by 0.
        EXPECT_EQ(b->Control().Width(), fixed ? CPrzyciskC::kWidth : 0);
        EXPECT_EQ(b->Control().Height(), fixed ? CPrzyciskC::kHeight : 0);
        // Just inside the button's corner only background shows, since an empty button draws
        // nothing.
        b->app.Step([&] { EXPECT_EQ(b->app.Pixel(ButtonBench::kX + 1, ButtonBench::kY + 1), kBack); });
        b->app.Run(b->form);
    }
}

}  // namespace
}  // namespace controlstest
