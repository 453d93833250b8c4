// A handler that waits (a word said, a pause) keeps the window answering: input that arrives
// meanwhile is taken at once, presses are dropped instead of running afterwards, one stop (Esc or
// the stop control) is handled right after, and closing the window ends the waits.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Control.h"
#include "platform/Form.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"
#include "support/SilentWave.h"

namespace {

using testsupport::HeadlessApp;
using testsupport::SilentWave;

constexpr int64_t kActionMs = 5000;

// A game-like form: the action button pauses five times for a second; the stop control and Esc
// each count a stop.
struct WaitingForm : plat::Form {
    plat::Control action{*this};
    plat::Control other{*this};
    plat::Control stop{*this};
    int actions = 0, others = 0;
    std::vector<int64_t> stopTimes;  // stop control and Esc alike

    explicit WaitingForm(HeadlessApp& app) {
        SetBounds(0, 0, 800, 600);
        action.SetBounds(100, 100, 80, 60);
        other.SetBounds(300, 100, 80, 60);
        stop.SetBounds(700, 500, 80, 60);
        MarkStopControl(stop);
        action.OnClick = [this] {
            ++actions;
            for (int i = 0; i < 5; ++i) plat::App().Sleep(1000);
        };
        other.OnClick = [this] { ++others; };
        stop.OnClick = [this, &app] { stopTimes.push_back(app.Clock().NowMs()); };
        OnKeyDown = [this, &app](int& key, plat::ShiftState) {
            if (key == plat::VK_ESCAPE) stopTimes.push_back(app.Clock().NowMs());
        };
    }
};

TEST(InputDuringWaits, PressesMeanwhileAreTakenAtOnceAndDroppedNotRunAfterwards) {
    HeadlessApp app;
    WaitingForm form(app);
    int64_t start = 0;
    app.Step([&] {
        start = app.Clock().NowMs();
        app.Click(140, 130);
        // A child presses again and again: the same button, another one, a key, the wheel.
        for (int i = 1; i <= 10; ++i)
            app.ArrivingAt(start + i * 300, [&] {
                app.Click(i % 2 ? 140 : 340, 130);
                app.Key('A');
                app.Wheel(-120, 140, 130);
            });
    });
    app.Step([&] {
        EXPECT_EQ(form.actions, 1);
        EXPECT_EQ(form.others, 0);
        // The loop is free when the one action has ended, not ten actions later.
        EXPECT_EQ(app.Clock().NowMs() - start, kActionMs);
    });
    app.Run(form);
    ASSERT_FALSE(app.TimedInput().empty());
    for (const auto& taken : app.TimedInput()) EXPECT_EQ(taken.TakenMs, taken.ArrivalMs);
}

struct StopCase {
    const char* name;
    bool byEscape;
};

class AStopMeanwhile : public testing::TestWithParam<StopCase> {
protected:
    void Stop(HeadlessApp& app) {
        if (GetParam().byEscape)
            app.Key(plat::VK_ESCAPE);
        else
            app.Click(740, 530);
    }
};

// Six words of 800 ms: two stops while the second is said make one stop, right after that word;
// the words after it are left unsaid. A stop when the loop is free is an ordinary one.
TEST_P(AStopMeanwhile, IsHandledOnceRightAfterTheWordItCameIn) {
    testsupport::TempDir dir;
    const std::string word = SilentWave(dir, "word.pw", 800);
    HeadlessApp app;
    WaitingForm form(app);
    form.action.OnClick = [&] {
        ++form.actions;
        for (int i = 0; i < 6; ++i) plat::App().PlayWave(word, true);
    };
    int64_t start = 0;
    app.Step([&] {
        start = app.Clock().NowMs();
        app.Click(140, 130);
        for (int64_t at : {1000, 1200, 2600}) app.ArrivingAt(start + at, [&] { Stop(app); });
    });
    app.Run(form);
    EXPECT_EQ(form.actions, 1);
    for (int64_t& t : form.stopTimes) t -= start;
    EXPECT_EQ(form.stopTimes, (std::vector<int64_t>{1600, 2600}));
    ASSERT_EQ(app.Sounds().size(), 6u);
    EXPECT_FALSE(app.Sounds()[1].Skipped);
    for (size_t i = 2; i < 6; ++i) EXPECT_TRUE(app.Sounds()[i].Skipped) << i;
}

INSTANTIATE_TEST_SUITE_P(EscOrStopControl, AStopMeanwhile,
                         testing::Values(StopCase{"Esc", true}, StopCase{"StopControl", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pause is no word: a stop ends it, and the pauses after it, at once.
TEST(InputDuringWaits, AStopEndsThePauseItCameInAndThoseAfterIt) {
    HeadlessApp app;
    WaitingForm form(app);
    int64_t start = 0;
    app.Step([&] {
        start = app.Clock().NowMs();
        app.Click(140, 130);
        app.ArrivingAt(start + 1500, [&] { app.Key(plat::VK_ESCAPE); });
    });
    app.Run(form);
    ASSERT_EQ(form.stopTimes.size(), 1u);
    EXPECT_EQ(form.stopTimes[0] - start, 1500);
}

TEST(InputDuringWaits, ClosingTheWindowMeanwhileEndsTheWaitsAndTheProgram) {
    HeadlessApp app;
    WaitingForm form(app);
    int64_t start = 0;
    app.Step([&] {
        start = app.Clock().NowMs();
        app.Click(140, 130);
        app.ArrivingAt(start + 1200, [&] { app.Quit(); });
    });
    app.Step([] { ADD_FAILURE() << "the loop went on after the window was closed"; });
    app.Run(form);
    EXPECT_TRUE(app.App().Terminated());
    EXPECT_EQ(app.Clock().NowMs() - start, 1200);
}

// A press that started before the wait gets its release; one dropped meanwhile never half-clicks.
TEST(InputDuringWaits, ReleasesMatchTheirPresses) {
    HeadlessApp app;
    WaitingForm form(app);
    form.action.OnClick = nullptr;
    form.action.OnMouseDown = [&](plat::MouseButton, plat::ShiftState, int, int) {
        ++form.actions;
        plat::App().Sleep(1000);
    };
    int otherUps = 0;
    form.other.OnMouseUp = [&](plat::MouseButton, plat::ShiftState, int, int) { ++otherUps; };
    int actionUps = 0;
    form.action.OnMouseUp = [&](plat::MouseButton, plat::ShiftState, int, int) { ++actionUps; };
    app.Step([&] {
        const int64_t start = app.Clock().NowMs();
        app.MouseMove(140, 130);
        app.MouseDown(140, 130);
        app.ArrivingAt(start + 500, [&] { app.MouseUp(140, 130); });
        app.ArrivingAt(start + 700, [&] {
            app.MouseMove(340, 130);
            app.MouseDown(340, 130);
        });
        app.ArrivingAt(start + 1500, [&] { app.MouseUp(340, 130); });
    });
    app.Run(form);
    EXPECT_EQ(form.actions, 1);
    EXPECT_EQ(actionUps, 1);
    EXPECT_EQ(otherUps, 0);
    EXPECT_EQ(form.others, 0);
}

}  // namespace
