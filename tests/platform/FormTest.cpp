// Forms on the one screen: modal showing, closing, stacking and repainting, dragging, activation,
// the idle handler and keys, driven through the real loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "support/HeadlessApp.h"

namespace {

using plat::Colour;
using plat::Form;
using plat::Rect;
using testsupport::HeadlessApp;

// A form that paints itself in one colour and counts its paints.
struct SolidForm : Form {
    // The colour the whole client area is filled with on each paint.
    Colour colour;
    // Counts OnPaint calls; tests reset it before the action whose repaints they check.
    int paints = 0;
    // The canvas clip of each paint, so a test can check which area a repaint covered.
    std::vector<Rect> paintClips;
    SolidForm(Colour c, Rect bounds) : colour(c) {
        // Rect carries right and bottom, so the bounds are passed on as width and height:
        // Rect{300, 200, 500, 400} gives a 200 x 200 form at (300, 200).
        SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        OnPaint = [this] {
            ++paints;
            paintClips.push_back(GetCanvas().ClipRect());
            GetCanvas().BrushColour = colour;
            GetCanvas().FillRect(ClientRect());
        };
    }
};

// Mid grey for the main form, kept apart from the named colours the other forms use.
constexpr Colour kGrey = plat::MakeColour(128, 128, 128);

// The dialog's click runs an Action that sets the modal result. The second step runs inside the
// nested loop started by ShowModal; by the third step ShowModal has returned mrOk and main is
// active again.
TEST(Form, ModalResultEndsTheNestedLoop) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm dialog(plat::kRed, Rect{300, 200, 500, 400});
    plat::Action ok([&] { dialog.SetModalResult(plat::mrOk); });
    dialog.OnClick = [&] { ok.Execute(); };
    int result = -1;
    // Run shows main before the first step, so main is visible here; -2 would mark a step run
    // before that.
    app.Step([&] { result = main.Visible() ? dialog.ShowModal() : -2; });
    app.Step([&] { EXPECT_TRUE(dialog.Active()); app.Click(400, 300); });
    app.Step([&] { EXPECT_EQ(result, plat::mrOk); EXPECT_FALSE(dialog.Visible()); EXPECT_TRUE(main.Active()); });
    app.Run(main);
    EXPECT_EQ(result, plat::mrOk);
    // Every queued step was used up, so the checks in the later steps did run.
    EXPECT_TRUE(app.ScriptExhausted());
}

TEST(Form, CloseOnAModalFormAnswersCancelUnlessAResultWasSet) {
    // mrNone counts as false here and takes the Close path, which must answer mrCancel; 7 is set
    // directly as the result. Either way OnClose runs exactly once.
    for (int preset : {plat::mrNone, 7}) {
        HeadlessApp app;
        SolidForm main(kGrey, Rect{0, 0, 800, 600});
        SolidForm dialog(plat::kRed, Rect{300, 200, 500, 400});
        int closes = 0;
        dialog.OnClose = [&](plat::CloseAction&) { ++closes; };
        int result = -1;
        app.Step([&] { result = dialog.ShowModal(); });
        app.Step([&] {
            if (preset) dialog.SetModalResult(preset);
            else dialog.Close();
        });
        app.Run(main);
        EXPECT_EQ(result, preset ? preset : plat::mrCancel);
        EXPECT_EQ(closes, 1);
    }
}

// refusals starts at 1, so only the first OnClose sets CloseAction::None. Result 1 is refused and
// the dialog stays visible; result 2 then closes it.
TEST(Form, OnCloseCanKeepAModalFormOpen) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm dialog(plat::kRed, Rect{300, 200, 500, 400});
    int refusals = 1;
    dialog.OnClose = [&](plat::CloseAction& a) {
        if (refusals-- > 0) a = plat::CloseAction::None;
    };
    int result = -1;
    app.Step([&] { result = dialog.ShowModal(); });
    app.Step([&] { dialog.SetModalResult(1); });
    app.Step([&] { EXPECT_TRUE(dialog.Visible()); dialog.SetModalResult(2); });
    app.Run(main);
    EXPECT_EQ(result, 2);
}

// Hiding a modal form ends its loop with mrCancel, and the third step still runs from the outer
// loop.
TEST(Form, HidingAModalFormEndsItsLoopWithCancel) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm dialog(plat::kRed, Rect{300, 200, 500, 400});
    int result = -1;
    app.Step([&] { result = dialog.ShowModal(); });
    app.Step([&] { dialog.Hide(); });
    app.Step([&] { EXPECT_EQ(result, plat::mrCancel); });
    app.Run(main);
    EXPECT_EQ(app.StepsLeft(), 0u);
}

// The inner ShowModal is called from a step run inside the outer modal loop, so its loop nests in
// the outer one and returns first. The click at (150, 150) lies on outer only and is dropped while
// inner is modal; the click at (400, 300) lies on inner and sets 5.
TEST(Form, NestedModalFormsReturnInnerFirst) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm outer(plat::kRed, Rect{100, 100, 700, 500});
    SolidForm inner(plat::kBlue, Rect{300, 200, 500, 400});
    std::vector<std::string> order;
    outer.OnShow = [&] { order.push_back("outer shown"); };
    app.Step([&] {
        const int r = outer.ShowModal();
        order.push_back("outer " + std::to_string(r));
    });
    app.Step([&] {
        const int r = inner.ShowModal();
        order.push_back("inner " + std::to_string(r));
    });
    // A click on the outer form while the inner one is modal goes nowhere.
    int outerClicks = 0;
    outer.OnClick = [&] { ++outerClicks; };
    inner.OnClick = [&] { inner.SetModalResult(5); };
    app.Step([&] { app.Click(150, 150); });
    app.Step([&] { app.Click(400, 300); });
    app.Step([&] { outer.SetModalResult(6); });
    app.Run(main);
    EXPECT_EQ(order, (std::vector<std::string>{"outer shown", "inner 5", "outer 6"}));
    EXPECT_EQ(outerClicks, 0);
}

// Escape gives key 27 in OnKeyPress, and closing the main form ends Run with true before the
// failing step can run.
TEST(Form, ClosingTheMainFormEndsRun) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    main.OnKeyPress = [&](char32_t& key) {
        if (key == 27) main.Close();
    };
    app.Step([&] { app.Key(plat::VK_ESCAPE); });
    app.Step([] { FAIL() << "the loop should have ended"; });
    EXPECT_TRUE(app.Run(main));
    EXPECT_FALSE(main.Visible());
}

// Run returns false when the steps run out before the main form closes, and the still-open modal
// loop answers mrCancel.
TEST(Form, ScriptRunningOutEndsEveryLoopAndModalLoopsAnswerCancel) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm dialog(plat::kRed, Rect{300, 200, 500, 400});
    int result = -1;
    app.Step([&] { result = dialog.ShowModal(); });
    EXPECT_FALSE(app.Run(main));
    EXPECT_TRUE(app.ScriptExhausted());
    EXPECT_EQ(result, plat::mrCancel);
}

// The lower form's own fill of its whole canvas reaches the screen only where no upper form lies:
// (400, 300) stays red while (100, 100) turns blue.
TEST(Form, ScreenShowsTheStackAndALowerFormNeverDrawsOverAnUpperOne) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm top(plat::kRed, Rect{300, 200, 500, 400});
    app.Step([&] { top.Show(); });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(400, 300), plat::kRed);
        EXPECT_EQ(app.Pixel(100, 100), kGrey);
        // The lower form draws straight onto its canvas, also where the upper one lies.
        main.GetCanvas().BrushColour = plat::kBlue;
        main.GetCanvas().FillRect(Rect{0, 0, 800, 600});
    });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(400, 300), plat::kRed);
        EXPECT_EQ(app.Pixel(100, 100), plat::kBlue);
    });
    app.Run(main);
}

// Hiding top repaints main once, clipped to the 200 x 200 area top covered, and that area shows
// grey again.
TEST(Form, HidingAFormRepaintsOnlyWhatLayBeneath) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm top(plat::kRed, Rect{300, 200, 500, 400});
    app.Step([&] { top.Show(); });
    app.Step([&] {
        main.paints = 0;
        main.paintClips.clear();
        top.Hide();
    });
    app.Step([&] {
        EXPECT_EQ(main.paints, 1);
        ASSERT_EQ(main.paintClips.size(), 1u);
        EXPECT_EQ(main.paintClips[0], (Rect{300, 200, 500, 400}));
        EXPECT_EQ(app.Pixel(400, 300), kGrey);
    });
    app.Run(main);
}

// The first paint runs with handled false, so the form's lime shows. Once the handler sets
// handled, the invalidate leaves the background alone and the red pixel drawn straight onto the
// canvas survives.
TEST(Form, SwallowedEraseLeavesTheBackgroundAsPainted) {
    HeadlessApp app;
    Form main;
    main.SetBounds(0, 0, 800, 600);
    main.SetColor(plat::kLime);
    bool swallow = false;
    main.OnEraseBackground = [&](plat::Canvas&, bool& handled) { handled = swallow; };
    app.Step([&] {
        EXPECT_EQ(app.Pixel(10, 10), plat::kLime);
        main.GetCanvas().SetPixel(10, 10, plat::kRed);
        swallow = true;
        main.Invalidate();
    });
    app.Step([&] { EXPECT_EQ(app.Pixel(10, 10), plat::kRed); });
    app.Run(main);
}

// A form made but never shown costs no pixels; its first show makes them (and raises OnFirstShow
// once, before OnShow) and paints it whole, also after a resize while it was hidden.
TEST(Form, PixelsComeWithTheFirstShowOnly) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm later(plat::kRed, Rect{0, 0, 200, 100});
    std::vector<std::string> events;
    later.OnFirstShow = [&] {
        events.push_back("first show");
        EXPECT_EQ(later.Surface().Width(), 300) << "the pixels exist when the form makes its own";
    };
    later.OnShow = [&] { events.push_back("show"); };
    app.Step([&] {
        EXPECT_TRUE(later.Surface().Empty());
        later.GetCanvas().FillRect(later.ClientRect());  // drawing before that is lost, harmlessly
        // A resize while hidden still makes no pixels; the first Show makes them at the new 300 x
        // 150.
        later.SetBounds(100, 50, 300, 150);
        EXPECT_TRUE(later.Surface().Empty());
        later.Show();
    });
    app.Step([&] {
        EXPECT_EQ(later.Surface().Width(), 300);
        EXPECT_EQ(later.Surface().Height(), 150);
        // The form at (100, 50) sized 300 x 150 covers up to (399, 199), so (400, 200) shows
        // main's grey.
        EXPECT_EQ(app.Pixel(100, 50), plat::kRed);
        EXPECT_EQ(app.Pixel(399, 199), plat::kRed);
        EXPECT_EQ(app.Pixel(400, 200), kGrey);
        later.Hide();
        // A second Show raises OnShow again but not OnFirstShow, and the next step finds the form
        // still painted.
        later.Show();
    });
    app.Step([&] { EXPECT_EQ(app.Pixel(100, 50), plat::kRed); });
    app.Run(main);
    EXPECT_EQ(events, (std::vector<std::string>{"first show", "show", "show"}));
}

TEST(Form, AFormThatReleasesItsPixelsWhenHiddenIsPaintedWholeAgainWhenShown) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm game(plat::kRed, Rect{100, 50, 300, 150});
    // On Hide the surface is emptied but keeps its pixel format; the next Show remakes it at the
    // current size and paints it once, and OnFirstShow is not raised again.
    game.SetReleasePixelsWhenHidden(true);
    int firstShows = 0;
    game.OnFirstShow = [&] { ++firstShows; };
    app.Step([&] { game.Show(); });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(100, 50), plat::kRed);
        game.Hide();
        EXPECT_TRUE(game.Surface().Empty());
        EXPECT_EQ(game.Surface().Format(), main.Surface().Format());
        game.SetBounds(200, 50, 300, 150);  // moved while hidden: still no pixels
        EXPECT_TRUE(game.Surface().Empty());
    });
    app.Step([&] {
        // With the pixels released, the area the form left shows main again.
        EXPECT_EQ(app.Pixel(100, 50), kGrey);
        game.paints = 0;
        game.Show();
        EXPECT_EQ(game.Surface().Width(), 300);
    });
    app.Step([&] {
        EXPECT_EQ(game.paints, 1);
        EXPECT_EQ(app.Pixel(200, 50), plat::kRed);
        EXPECT_EQ(app.Pixel(499, 199), plat::kRed);
    });
    app.Run(main);
    EXPECT_EQ(firstShows, 1);
}

// An opaque form that shows one picture can take the picture over as its first surface; one of
// another size is left to the form, which then paints as usual.
TEST(Form, OpaqueFormTakesAPictureOfItsSizeAsItsFirstSurface) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    Form picture, painted;
    for (Form* f : {&picture, &painted}) {
        f->SetBounds(10, 20, 40, 30);
        f->SetOpaque(true);
        // Both forms skip background erasing, so what they show comes only from the taken surface
        // or from OnPaint.
        f->OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    }
    plat::Bitmap fits(40, 30, plat::PixelFormat::Bgr24), tooSmall(39, 30, plat::PixelFormat::Bgr24);
    for (plat::Bitmap* b : {&fits, &tooSmall}) {
        b->GetCanvas().BrushColour = plat::kBlue;
        b->GetCanvas().FillRect(Rect{0, 0, b->Width(), b->Height()});
    }
    // The 40 x 30 bitmap matches the form and is taken, leaving it empty. The 39 x 30 one does not
    // match and is left as it was.
    picture.HandOverFirstSurface(fits);
    painted.HandOverFirstSurface(tooSmall);
    EXPECT_TRUE(fits.Empty());
    EXPECT_EQ(tooSmall.Width(), 39);
    // The form that got no surface draws the small bitmap itself on each paint.
    painted.OnPaint = [&] { painted.GetCanvas().Draw(0, 0, tooSmall); };
    app.Step([&] { picture.Show(); });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(10, 20), plat::kBlue);
        EXPECT_EQ(app.Pixel(49, 49), plat::kBlue);
        EXPECT_EQ(app.Pixel(50, 50), kGrey);
        picture.Hide();
        painted.Show();
    });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(10, 20), plat::kBlue);
        // (48, 49) is the last column the 39-wide bitmap covers: 10 + 39 - 1.
        EXPECT_EQ(app.Pixel(48, 49), plat::kBlue);
    });
    app.Run(main);
}

// The round-rect shape cuts the corners of the 420 x 250 form at (200, 100). The corner pixel
// shows main's grey and a click there reaches main, while the click at (300, 200), inside the
// shape, reaches notice; the 1000 ms wait keeps the two presses from pairing.
TEST(Form, ShapedFormShowsAndTakesClicksOnlyInsideItsShape) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm notice(plat::kRed, Rect{200, 100, 620, 350});
    notice.SetShape(plat::Region::RoundRect(Rect{0, 0, 420, 250}, 25, 25));
    int noticeClicks = 0, mainClicks = 0;
    notice.OnClick = [&] { ++noticeClicks; };
    main.OnClick = [&] { ++mainClicks; };
    app.Step([&] { notice.Show(); });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(200, 100), kGrey);  // the cut corner shows the form below
        EXPECT_EQ(app.Pixel(210, 110), plat::kRed);
        app.Click(300, 200);
        app.Wait(1000);
        app.Click(200, 100);
    });
    app.Run(main);
    EXPECT_EQ(noticeClicks, 1);
    EXPECT_EQ(mainClicks, 1);
}

// Composing skips what is certain to be painted over; the screen must still show the desktop's
// black wherever no form lies, the form below through a shaped form's corners, and what a moved
// form uncovers.
TEST(Form, ScreenShowsDesktopAndFormsBelowAroundSolidAndShapedForms) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{100, 100, 500, 400});
    SolidForm solid(plat::kBlue, Rect{50, 50, 150, 150});  // reaches past the main form
    SolidForm shaped(plat::kRed, Rect{300, 200, 720, 450});
    shaped.SetShape(plat::Region::RoundRect(Rect{0, 0, 420, 250}, 25, 25));
    app.Step([&] {
        solid.Show();
        shaped.Show();
    });
    app.Step([&] {
        // Nothing covers (0, 0), so it shows the desktop's black.
        EXPECT_EQ(app.Pixel(0, 0), plat::kBlack);
        EXPECT_EQ(app.Pixel(60, 60), plat::kBlue);
        EXPECT_EQ(app.Pixel(149, 149), plat::kBlue);
        EXPECT_EQ(app.Pixel(160, 160), kGrey);
        EXPECT_EQ(app.Pixel(300, 200), kGrey);          // the shape's cut corner over the main form
        EXPECT_EQ(app.Pixel(719, 449), plat::kBlack);   // and over the desktop
        EXPECT_EQ(app.Pixel(600, 300), plat::kRed);
        // SetBounds takes width and height, so the solid form now spans (600, 500) to (699, 599),
        // wholly outside the main form; its old place must be redrawn.
        solid.SetBounds(600, 500, 100, 100);
    });
    app.Step([&] {
        EXPECT_EQ(app.Pixel(60, 60), plat::kBlack);
        EXPECT_EQ(app.Pixel(120, 120), kGrey);
        EXPECT_EQ(app.Pixel(650, 520), plat::kBlue);     // above the shaped form
        EXPECT_EQ(app.Pixel(699, 599), plat::kBlue);
    });
    app.Run(main);
}

TEST(Form, DraggingMovesTheFormAndRepaintsWhatLayBeneath) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm notice(plat::kRed, Rect{200, 100, 620, 350});
    notice.SetShape(plat::Region::RoundRect(Rect{0, 0, 420, 250}, 25, 25));
    // BeginDrag from within the left button's OnMouseDown moves the form with the pointer until
    // the release.
    notice.OnMouseDown = [&](plat::MouseButton b, plat::ShiftState, int, int) {
        if (b == plat::MouseButton::Left) notice.BeginDrag();
    };
    int noticeUps = 0;
    notice.OnMouseUp = [&](plat::MouseButton, plat::ShiftState, int, int) { ++noticeUps; };
    int result = -1;
    app.Step([&] { result = notice.ShowModal(); });
    app.Step([&] {
        main.paints = 0;
        main.paintClips.clear();
        app.Drag(300, 150, 400, 250);
    });
    app.Step([&] {
        // The drag from (300, 150) to (400, 250) moves the form by 100 each way: 200 to 300 and
        // 100 to 200.
        EXPECT_EQ(notice.Left(), 300);
        EXPECT_EQ(notice.Top(), 200);
        EXPECT_GT(main.paints, 0);
        EXPECT_EQ(app.Pixel(250, 150), kGrey);  // uncovered and repainted
        EXPECT_EQ(app.Pixel(500, 300), plat::kRed);
        EXPECT_EQ(app.Pixel(300, 200), kGrey);  // the moved shape's cut corner
        // The right button does not drag.
        app.Drag(500, 300, 600, 400, plat::MouseButton::Right);
    });
    app.Step([&] {
        EXPECT_EQ(notice.Left(), 300);
        notice.SetModalResult(1);
    });
    app.Run(main);
    EXPECT_EQ(result, 1);
    // The drag takes the left button's release, so OnMouseUp sees only the right one.
    EXPECT_EQ(noticeUps, 1);  // only the right button's release; the drag took the left one
}

// However far the pointer goes, a dragged form stays whole on the screen: its buttons stay reachable.
TEST(Form, ADraggedFormStaysOnTheScreen) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm notice(plat::kRed, Rect{200, 100, 620, 350});
    notice.OnMouseDown = [&](plat::MouseButton b, plat::ShiftState, int, int) {
        if (b == plat::MouseButton::Left) notice.BeginDrag();
    };
    const struct {
        int toX, toY;
        int left, top;
    } drags[] = {
        {2000, 2000, 380, 350},  // past the bottom right: 800 - 420, 600 - 250
        {-3000, 50, 0, 40},      // past the left edge; down by 50 - 360
        {50, -3000, 40, 0},      // past the top; right by 50 - 10
    };
    app.Step([&] { notice.ShowModal(); });
    for (const auto& d : drags) {
        // Each drag starts 10 px inside the form's current corner, so each expected place follows
        // from where the previous drag left it. d is captured by value because the steps run after
        // the loop has moved on.
        app.Step([&, d] {
            const int fromX = notice.Left() + 10, fromY = notice.Top() + 10;
            app.Drag(fromX, fromY, d.toX, d.toY);
        });
        app.Step([&, d] {
            EXPECT_EQ(notice.Left(), d.left) << d.toX << "," << d.toY;
            EXPECT_EQ(notice.Top(), d.top) << d.toX << "," << d.toY;
        });
    }
    app.Step([&] { notice.SetModalResult(1); });
    app.Run(main);
}

// Run activates main. ShowModal deactivates main and activates the dialog, and setting the result
// reverses both.
TEST(Form, ActivationFollowsTheTopmostVisibleForm) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm dialog(plat::kRed, Rect{300, 200, 500, 400});
    std::vector<std::string> log;
    main.OnActivate = [&] { log.push_back("main+"); };
    main.OnDeactivate = [&] { log.push_back("main-"); };
    dialog.OnActivate = [&] { log.push_back("dialog+"); };
    dialog.OnDeactivate = [&] { log.push_back("dialog-"); };
    app.Step([&] { dialog.ShowModal(); });
    app.Step([&] { dialog.SetModalResult(1); });
    app.Run(main);
    EXPECT_EQ(log, (std::vector<std::string>{"main+", "main-", "dialog+", "dialog-", "main+"}));
}

TEST(Form, IdleHandlerRunsInsideModalLoopsAndBusyIdleIsCalledAgain) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm summary(plat::kRed, Rect{300, 200, 500, 400});
    int frames = 0;
    int framesWhileModal = 0;
    // Setting done to false asks for another idle call at once, as a frame loop would.
    app.App().OnIdle = [&](bool& done) {
        ++frames;
        if (summary.Visible()) ++framesWhileModal;
        done = false;  // a frame loop: call again at once
    };
    app.Step([&] { summary.ShowModal(); });
    app.Step([&] { app.IdleCycles(10); });
    app.Step([&] { summary.SetModalResult(1); });
    app.Run(main);
    // The ten forced cycles plus at least one more while the modal loop idles give at least 11.
    // Main's own loop adds at least one idle call outside the dialog.
    EXPECT_GE(framesWhileModal, 11);
    EXPECT_GE(frames, framesWhileModal + 1);
}

// Repeat-flagged KeyDowns add downs with no up in between. Key sends a down, a character and an
// up, in that order: 37 for VK_LEFT and 27 for VK_ESCAPE.
TEST(Form, HeldKeyRepeatsKeyDownsWithoutKeyUps) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    std::vector<std::string> log;
    main.OnKeyDown = [&](int& key, plat::ShiftState) { log.push_back("down " + std::to_string(key)); };
    main.OnKeyUp = [&](int& key, plat::ShiftState) { log.push_back("up " + std::to_string(key)); };
    main.OnKeyPress = [&](char32_t& c) { log.push_back("char " + std::to_string(c)); };
    app.Step([&] {
        app.KeyDown(plat::VK_LEFT);
        app.KeyDown(plat::VK_LEFT, true);
        app.KeyDown(plat::VK_LEFT, true);
        app.KeyUp(plat::VK_LEFT);
        app.Key(plat::VK_ESCAPE);
    });
    app.Run(main);
    EXPECT_EQ(log, (std::vector<std::string>{"down 37", "down 37", "down 37", "up 37", "down 27", "char 27", "up 27"}));
}

// The first Escape goes only to the modal dialog, which closes; the second then goes to main.
TEST(Form, KeysGoToTheTopmostFormOnly) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm dialog(plat::kRed, Rect{300, 200, 500, 400});
    int mainKeys = 0, dialogKeys = 0;
    main.OnKeyPress = [&](char32_t&) { ++mainKeys; };
    dialog.OnKeyPress = [&](char32_t& key) {
        ++dialogKeys;
        if (key == 27) dialog.SetModalResult(2);
    };
    app.Step([&] { dialog.ShowModal(); });
    app.Step([&] { app.Key(plat::VK_ESCAPE); });
    app.Step([&] { app.Key(plat::VK_ESCAPE); });
    app.Run(main);
    EXPECT_EQ(dialogKeys, 1);
    EXPECT_EQ(mainKeys, 1);
}

// A wheel event goes to OnMouseWheel first. When handled stays false, OnMouseWheelUp follows for a
// positive delta and OnMouseWheelDown for a negative one; with handled set, the -240 turn raises
// neither.
TEST(Form, WheelGoesToOnMouseWheelThenUpOrDownWhenNotHandled) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    std::vector<std::string> log;
    bool handle = false;
    main.OnMouseWheel = [&](plat::ShiftState, int delta, plat::Point, bool& handled) {
        log.push_back("wheel " + std::to_string(delta));
        handled = handle;
    };
    main.OnMouseWheelUp = [&](plat::ShiftState, plat::Point, bool&) { log.push_back("up"); };
    main.OnMouseWheelDown = [&](plat::ShiftState, plat::Point, bool&) { log.push_back("down"); };
    app.Step([&] {
        app.Wheel(120, 10, 10);
        app.Wheel(-120);
    });
    app.Step([&] {
        handle = true;
        app.Wheel(-240);
    });
    app.Run(main);
    EXPECT_EQ(log, (std::vector<std::string>{"wheel 120", "up", "wheel -120", "down", "wheel -240"}));
}

// The click at (50, 50) lies on main only; main comes forward over the non-modal splash and
// becomes active, so (400, 300) shows grey.
TEST(Form, ClickOnALowerNonModalFormBringsItForward) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    SolidForm splash(plat::kRed, Rect{300, 200, 500, 400});
    app.Step([&] { splash.Show(); });
    app.Step([&] { app.Click(50, 50); });
    app.Step([&] {
        EXPECT_TRUE(main.Active());
        EXPECT_EQ(app.Pixel(400, 300), kGrey);
    });
    app.Run(main);
}

// Posted calls wait until the step returns to the loop, then run in posting order.
TEST(Form, PostedCallsRunFromTheLoopInOrder) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    std::vector<int> order;
    app.Step([&] {
        app.App().Post([&] { order.push_back(1); });
        app.App().Post([&] { order.push_back(2); });
        EXPECT_TRUE(order.empty());
    });
    app.Run(main);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// Sleep advances the virtual clock by its 25 ms and shows what has been drawn so far, so each
// colour is on screen before the next is drawn; two sleeps make 50 ms.
TEST(Form, SleepPresentsWhatWasDrawnAndAdvancesTheClock) {
    HeadlessApp app;
    SolidForm main(kGrey, Rect{0, 0, 800, 600});
    std::vector<Colour> seen;
    app.Step([&] {
        const int64_t before = app.Clock().NowMs();
        // A fade inside one handler: each step is seen on the screen as it is drawn.
        for (Colour c : {plat::kRed, plat::kBlue}) {
            main.GetCanvas().BrushColour = c;
            main.GetCanvas().FillRect(Rect{0, 0, 10, 10});
            app.App().Sleep(25);
            seen.push_back(app.Pixel(5, 5));
        }
        EXPECT_EQ(app.Clock().NowMs() - before, 50);
    });
    app.Run(main);
    EXPECT_EQ(seen, (std::vector<Colour>{plat::kRed, plat::kBlue}));
}

}  // namespace
