/*
 * Drives the hold game with scripted stretches of heard sound and checks how it counts right and
 * wrong holds, raises the time to beat and reports the hold in progress. Counts records each
 * outcome the game reports through its GameOutcomes callbacks, so the tests can compare it with
 * the game's own Right and Wrong. Play starts a game on S and turns each stretch into identical
 * frames fed one per kFrameMs, so a stretch's length becomes a count of frames. After the script,
 * GoalMs, BestMs, Holding and HeldMs are read back from the returned game.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/mirror/HoldGame.h"

namespace {

using sibilant::Place;

// TakeBack fails the test outright, because none of these scripts should lead the game to withdraw
// an answer.
struct Counts : GameOutcomes {
    int activity = 0, hints = 0, right = 0, wrong = 0;
    void NoteActivity() override { ++activity; }
    void AddHint() override { ++hints; }
    void AddCorrect() override { ++right; }
    void AddWrong() override { ++wrong; }
    void TakeBack(Answer) override { ADD_FAILURE() << "this game never takes an answer back"; }
};

enum class Heard { Target, Other, Quiet };
struct Stretch {
    Heard heard;
    int ms;
};

// Feeds the stretches to a game on S, 10 ms a frame.
HoldGame Play(Counts& counts, const std::vector<Stretch>& script) {
    HoldGame game(counts);
    game.Start(Place::S);
    for (const Stretch& s : script) {
        FrameJudgement frame;
        // Quiet frames carry no sibilant; Other frames are sibilant, off target and nearest to SZ;
        // Target frames are on target and nearest to S.
        frame.Sibilant = s.heard != Heard::Quiet;
        frame.OnTarget = s.heard == Heard::Target;
        frame.Nearest = s.heard == Heard::Other ? Place::SZ : Place::S;
        // Each stretch becomes ceil(ms / kFrameMs) equal frames; at the 10 ms named above, 3000 ms
        // is 300 frames.
        for (int ms = 0; ms < s.ms; ms += HoldGame::kFrameMs) game.Feed(frame);
    }
    return game;
}

// Traced through the third case: the first goal is 3000, so the 3000 ms hold is right and the goal
// becomes 5000; the 4000 ms hold falls short; the 5000 ms hold is right and the goal becomes 7000,
// giving 2 right.
TEST(HoldGame, RightWrongAndTheTimeToBeat) {
    const struct {
        const char* what;
        std::vector<Stretch> script;
        int right, wrong, goalMs, bestMs;
    } cases[] = {
        {"held 3 s on target beats the first time", {{Heard::Target, 3000}, {Heard::Quiet, 500}}, 1, 0, 5000, 3000},
        {"held 2.9 s is not yet enough", {{Heard::Target, 2900}, {Heard::Quiet, 500}}, 0, 0, 3000, 2900},
        {"then 5 s is the next time to beat",
         {{Heard::Target, 3000}, {Heard::Quiet, 500}, {Heard::Target, 4000}, {Heard::Quiet, 500}, {Heard::Target, 5000}},
         2, 0, 7000, 5000},
        {"a hold that drifts to SZ is wrong", {{Heard::Target, 1000}, {Heard::Other, 500}, {Heard::Quiet, 500}}, 0, 1, 3000, 1000},
        {"drifting after the time was beaten stays right", {{Heard::Target, 3200}, {Heard::Other, 500}}, 1, 0, 5000, 3200},
        {"a short wobble inside a hold is not a drift", {{Heard::Target, 1500}, {Heard::Other, 100}, {Heard::Target, 1500}}, 1, 0, 5000, 3000},
        {"a breath shorter than the break keeps the hold", {{Heard::Target, 1500}, {Heard::Quiet, 60}, {Heard::Target, 1500}}, 1, 0, 5000, 3000},
        {"a pause ends the hold and the next starts from nothing",
         {{Heard::Target, 2000}, {Heard::Quiet, 300}, {Heard::Target, 2000}}, 0, 0, 3000, 2000},
        {"another sound held alone is one wrong hold", {{Heard::Other, 2000}, {Heard::Quiet, 300}, {Heard::Other, 300}}, 0, 1, 3000, 0},
        {"two other sounds between pauses are two", {{Heard::Other, 800}, {Heard::Quiet, 300}, {Heard::Other, 800}}, 0, 2, 3000, 0},
        {"silence is nothing", {{Heard::Quiet, 5000}}, 0, 0, 3000, 0},
    };
    // Each case gets a fresh Counts and game, so no count or goal carries over between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Counts counts;
        const HoldGame game = Play(counts, c.script);
        EXPECT_EQ(game.Right(), c.right);
        EXPECT_EQ(game.Wrong(), c.wrong);
        // The callback counts must agree with the game's own totals, and no case may ask for a
        // hint.
        EXPECT_EQ(counts.right, c.right);
        EXPECT_EQ(counts.wrong, c.wrong);
        EXPECT_EQ(counts.hints, 0);
        EXPECT_EQ(game.GoalMs(), c.goalMs);
        EXPECT_EQ(game.BestMs(), c.bestMs);
    }
}

TEST(HoldGame, TheRunningHoldIsWhatTheBalloonShows) {
    Counts counts;
    HoldGame game = Play(counts, {{Heard::Target, 1230}});
    EXPECT_TRUE(game.Holding());
    EXPECT_EQ(game.HeldMs(), 1230);
    EXPECT_GT(counts.activity, 0);  // the child's holding keeps the game counted
    FrameJudgement quiet;
    // Feeding kBreakMs worth of frames ends the hold, and HeldMs drops back to 0.
    for (int i = 0; i < HoldGame::kBreakMs / HoldGame::kFrameMs; ++i) game.Feed(quiet);
    EXPECT_FALSE(game.Holding());
    EXPECT_EQ(game.HeldMs(), 0);
    // A new sound to practise starts the time to beat again.
    Play(counts, {{Heard::Target, 3000}});
    // Restarting on SZ must switch the target and leave the goal at kFirstGoalMs.
    game.Start(Place::SZ);
    EXPECT_EQ(game.Target(), Place::SZ);
    EXPECT_EQ(game.GoalMs(), HoldGame::kFirstGoalMs);
}

}  // namespace
