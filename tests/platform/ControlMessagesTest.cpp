// Message order and default handling of controls, driven through the real loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/Image.h"
#include "support/HeadlessApp.h"

namespace {

using plat::Message;
using plat::MessageType;
using testsupport::HeadlessApp;

// Maps the message types these tests follow to short log words. Every other type gives an empty
// string, which the fixture's WindowProc skips, so the logs hold only these messages.
std::string Name(MessageType t) {
    switch (t) {
        case MessageType::MouseEnter: return "enter";
        case MessageType::MouseLeave: return "leave";
        case MessageType::LButtonDown: return "down";
        case MessageType::LButtonUp: return "up";
        case MessageType::LButtonDblClk: return "dblclk";
        case MessageType::RButtonDown: return "rdown";
        case MessageType::RButtonUp: return "rup";
        case MessageType::VisibleChanged: return "visible";
        case MessageType::CancelMode: return "cancel";
        default: return "";
    }
}

// A form with one picture control at (100, 100), 50 x 40, that records what it sees.
struct Fixture {
    // Members are built in declaration order, so the headless app exists before the form, and the
    // form before the image that is constructed with it; destruction runs the other way.
    HeadlessApp app{400, 300};
    plat::Form form;
    plat::Image image{form};
    // Names of the messages the image saw and of its click events, in arrival order; each test
    // compares against it.
    std::vector<std::string> log;

    Fixture() {
        form.SetBounds(0, 0, 400, 300);
        image.SetBounds(100, 100, 50, 40);
        // Replaces the image's message handler with one that logs the message name first and then
        // hands the message on to the image's own WndProc. The control's default handling
        // therefore still runs, and its click events are logged after the message that raised
        // them.
        image.WindowProc = [this](Message& m) {
            const std::string n = Name(m.Type);
            if (!n.empty()) log.push_back(n);
            image.WndProc(m);
        };
        image.OnClick = [this] { log.push_back("click"); };
        image.OnDblClick = [this] { log.push_back("dblclick-event"); };
    }
};

// The click at (120, 120) lies inside the image's 100..149 by 100..139 area. The pointer's arrival
// is logged before the press, and the click event comes only after the release.
TEST(ControlMessages, ClickArrivesAsEnterDownUpThenClickEvent) {
    Fixture f;
    f.app.Step([&] { f.app.Click(120, 120); });
    f.app.Run(f.form);
    EXPECT_EQ(f.log, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

// The second press of a quick pair arrives as a double-click message instead of a second down. It
// raises OnDblClick instead of OnClick, and its release still arrives as a plain up.
TEST(ControlMessages, SecondQuickPressIsADoubleClickWithoutASecondClick) {
    Fixture f;
    f.app.Step([&] { f.app.DoubleClick(120, 120); });
    f.app.Run(f.form);
    EXPECT_EQ(f.log, (std::vector<std::string>{"enter", "down", "up", "click", "dblclk", "dblclick-event", "up"}));
}

TEST(ControlMessages, PressesTooSlowOrTooFarApartAreTwoClicks) {
    struct Case {
        int waitMs;
        int dx;
    };
    // Case{501, 0} waits 501 ms between presses at one point; Case{0, 5} presses at once but 5
    // pixels further right. Each must give two clicks and no double click.
    for (const Case c : {Case{501, 0}, Case{0, 5}}) {
        Fixture f;
        f.app.Step([&] {
            f.app.Click(120, 120);
            f.app.Wait(c.waitMs);
            f.app.Click(120 + c.dx, 120);
        });
        f.app.Run(f.form);
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "click"), 2) << c.waitMs << " ms, " << c.dx << " px";
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "dblclk"), 0);
    }
}

// The press after a double click pairs with nothing: the count is the double click's first click
// plus this one, two in all.
TEST(ControlMessages, ThirdQuickPressIsAPlainPressAgain) {
    Fixture f;
    f.app.Step([&] {
        f.app.DoubleClick(120, 120);
        f.app.Click(120, 120);
    });
    f.app.Run(f.form);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "click"), 2);
}

// The pointer leaves the image while the button is held, yet the image still gets the release. No
// click follows because the release lies outside it.
TEST(ControlMessages, ReleaseOutsideTheControlGivesNoClickButTheControlStillGetsTheRelease) {
    Fixture f;
    f.app.Step([&] {
        f.app.MouseMove(120, 120);
        f.app.MouseDown(120, 120);
        f.app.MouseMove(300, 250);
        f.app.MouseUp(300, 250);
    });
    f.app.Run(f.form);
    EXPECT_EQ(f.log, (std::vector<std::string>{"enter", "down", "leave", "up"}));
}

TEST(ControlMessages, ReplacedWindowProcCanDropMessagesAndPutTheOldOneBack) {
    Fixture f;
    // A wrapper in the manner of the bitmap buttons: drops double clicks, passes the rest on.
    auto previous = f.image.WindowProc;
    // Records every message the wrapper is handed, including types that Name maps to an empty
    // string.
    std::vector<std::string> seen;
    f.image.WindowProc = [&](Message& m) {
        seen.push_back(Name(m.Type));
        // Returning without calling previous keeps the double click from both the fixture's log
        // and the image's default handling, so the first pair raises no OnDblClick.
        if (m.Type == MessageType::LButtonDblClk) return;
        previous(m);
    };
    f.app.Step([&] { f.app.DoubleClick(120, 120); });
    f.app.Step([&] {
        // This step puts the saved handler back, clears the log and waits 1000 ms so the next
        // press does not pair with the earlier double click. The expected log then starts at down,
        // with no enter, since the pointer has not left the image.
        f.image.WindowProc = previous;  // the wrapper goes away
        f.log.clear();
        f.app.Wait(1000);
        f.app.DoubleClick(120, 120);
    });
    f.app.Run(f.form);
    // Only the first double click passed through the wrapper; the second went through previous
    // straight to the log.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "dblclk"), 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"down", "up", "click", "dblclk", "dblclick-event", "up"}));
}

// Only LButtonDown is dropped, so the image gets a release with no press before it and raises no
// click.
TEST(ControlMessages, DroppedPressMeansNoClick) {
    Fixture f;
    auto previous = f.image.WindowProc;
    f.image.WindowProc = [&](Message& m) {
        if (m.Type != MessageType::LButtonDown) previous(m);
    };
    f.app.Step([&] { f.app.Click(120, 120); });
    f.app.Run(f.form);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "click"), 0);
}

// Handlers get positions relative to the image. A right click at form (103, 104) on the image at
// (100, 100) reports (3, 4), and the pointer's move arrives before the press.
TEST(ControlMessages, MouseDownUpAndMoveCarryControlCoordinates) {
    Fixture f;
    std::vector<std::string> events;
    f.image.OnMouseDown = [&](plat::MouseButton b, plat::ShiftState, int x, int y) {
        events.push_back((b == plat::MouseButton::Right ? "R" : "L") + std::to_string(x) + "," + std::to_string(y));
    };
    f.image.OnMouseMove = [&](plat::ShiftState, int x, int y) { events.push_back("m" + std::to_string(x) + "," + std::to_string(y)); };
    f.app.Step([&] { f.app.RightClick(103, 104); });
    f.app.Run(f.form);
    EXPECT_EQ(events, (std::vector<std::string>{"m3,4", "R3,4"}));
}

// Hide sends VisibleChanged to the image. The later click at (120, 120) passes to the form below,
// so the image logs nothing else.
TEST(ControlMessages, HidingSendsVisibleChangedAndAHiddenControlGetsNoMouse) {
    Fixture f;
    f.app.Step([&] { f.image.Hide(); });
    f.app.Step([&] { f.app.Click(120, 120); });
    int formClicks = 0;
    f.form.OnClick = [&] { ++formClicks; };
    f.app.Run(f.form);
    EXPECT_EQ(f.log, std::vector<std::string>{"visible"});
    EXPECT_EQ(formClicks, 1);
}

// A disabled image still logs the pointer's enter, but the press, release and click go to the
// form.
TEST(ControlMessages, DisabledControlLetsTheFormHaveTheClickButStillSeesTheMouseEnter) {
    Fixture f;
    f.image.SetEnabled(false);
    int formClicks = 0;
    f.form.OnClick = [&] { ++formClicks; };
    f.app.Step([&] { f.app.Click(120, 120); });
    f.app.Run(f.form);
    EXPECT_EQ(f.log, std::vector<std::string>{"enter"});
    EXPECT_EQ(formClicks, 1);
}

// above is made after the fixture's image and covers (110, 110) to (129, 129), so it lies on top
// at (115, 115) and takes the first click. After BringToFront the fixture's image is topmost and
// takes the second.
TEST(ControlMessages, TopmostOverlappingControlGetsTheMouse) {
    Fixture f;
    plat::Image above(f.form);
    above.SetBounds(110, 110, 20, 20);
    int aboveClicks = 0;
    above.OnClick = [&] { ++aboveClicks; };
    f.app.Step([&] { f.app.Click(115, 115); });
    f.app.Step([&] {
        f.image.BringToFront();
        f.app.Wait(1000);  // not a double click
        f.app.Click(115, 115);
    });
    f.app.Run(f.form);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "click"), 1);
}

TEST(ControlMessages, ClickHandlerMayDestroyTheControl) {
    HeadlessApp app(200, 200);
    plat::Form form;
    form.SetBounds(0, 0, 200, 200);
    auto image = std::make_unique<plat::Image>(form);
    image->SetBounds(10, 10, 50, 50);
    int ups = 0;
    form.OnMouseUp = [&](plat::MouseButton, plat::ShiftState, int, int) { ++ups; };
    // Resetting the unique_ptr destroys the image from inside its own click handling; the test
    // requires this to work.
    image->OnClick = [&] { image.reset(); };
    app.Step([&] { app.Click(20, 20); });
    app.Step([&] { app.Click(20, 20); });  // now lands on the form
    app.Run(form);
    EXPECT_EQ(image, nullptr);
    // Only the second release reaches the form's OnMouseUp, since the first went to the image.
    EXPECT_EQ(ups, 1);
}

}  // namespace
