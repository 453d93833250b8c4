// The diver's jump rules over every kind of place and press: the platforms and their outer
// pipes, the exit, a raft of either kind or none in reach, and the diver who cannot jump yet.
#include "games/diver/DiverJump.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace {

using DiverJump::Decision;
using DiverJump::Key;
using DiverJump::Landing;
using DiverJump::Move;
using DiverJump::Scene;

// Two positions outside the pipe range; pipes are positions 0 to 3.
constexpr int kLeft = DiverJump::kLeftPlatform;
constexpr int kRight = DiverJump::kRightPlatform;

// Name becomes the instance name and the failure label; the other fields are the input scene, the
// key pressed and the expected decision.
struct Case {
    const char* Name;
    Scene At;
    Key Press;
    Decision Expected;
};
// Without this, gtest would dump a Case as raw bytes in failure messages; this prints only its
// name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

// Rafts in reach: a correct one on pipe 0, a wrong one on pipe 2, none on pipes 1 and 3.
constexpr std::array<Landing, 4> kMixed{Landing::Correct, Landing::NoRaft, Landing::Wrong, Landing::NoRaft};
constexpr std::array<Landing, 4> kAllCorrect{Landing::Correct, Landing::Correct, Landing::Correct, Landing::Correct};
constexpr std::array<Landing, 4> kAllWrong{Landing::Wrong, Landing::Wrong, Landing::Wrong, Landing::Wrong};

// A scene that is not Busy, not AboutToFall and has no reachable exit, with a correct raft on
// every pipe unless other landings are given.
Scene At(int position, std::array<Landing, 4> landings = kAllCorrect) {
    Scene scene;
    scene.Position = position;
    scene.Landings = landings;
    return scene;
}
// Each modifier takes a copy of the scene and sets one flag, so they compose, as in
// Busy(ExitOpen(At(kRight))).
Scene Busy(Scene scene) {
    scene.Busy = true;
    return scene;
}
Scene AboutToFall(Scene scene) {
    scene.AboutToFall = true;
    return scene;
}
Scene ExitOpen(Scene scene) {
    scene.ExitReachable = true;
    return scene;
}

// A Decision is a Move plus a pipe, with -1 when no pipe is involved. A jump onto a pipe gives
// OntoRaft for a correct raft, WrongRaft for a wrong one and None for no raft. Leaving pipe 0 left
// or pipe 3 right always reaches a platform. Busy blocks every key, and AboutToFall blocks only a
// jump onto a wrong raft.
const Case kCases[] = {
    {"LeftPlatformLeftIsTheEdge", At(kLeft), Key::Left, {Move::None, -1}},
    {"LeftPlatformRightOntoPipe0", At(kLeft), Key::Right, {Move::OntoRaft, 0}},
    {"LeftPlatformRightNoRaft", At(kLeft, {Landing::NoRaft, Landing::Correct, Landing::Correct, Landing::Correct}),
     Key::Right, {Move::None, -1}},
    {"LeftPlatformRightWrongRaft", At(kLeft, kAllWrong), Key::Right, {Move::WrongRaft, 0}},
    {"Pipe0LeftBackToPlatform", At(0, kAllWrong), Key::Left, {Move::ToPlatform, 0}},
    {"Pipe3RightOntoPlatform", At(3, kAllWrong), Key::Right, {Move::ToPlatform, 3}},
    {"Pipe1LeftOntoCorrect", At(1, kMixed), Key::Left, {Move::OntoRaft, 0}},
    {"Pipe1RightWrong", At(1, kMixed), Key::Right, {Move::WrongRaft, 2}},
    {"Pipe2RightNoRaft", At(2, kMixed), Key::Right, {Move::None, -1}},
    {"Pipe2LeftNoRaft", At(2, kMixed), Key::Left, {Move::None, -1}},
    {"RightPlatformLeftOntoPipe3", At(kRight), Key::Left, {Move::OntoRaft, 3}},
    {"RightPlatformRightExitTooFar", At(kRight), Key::Right, {Move::None, -1}},
    {"RightPlatformRightThroughExit", ExitOpen(At(kRight)), Key::Right, {Move::Exit, -1}},
    {"ExitOnlyFromRightPlatform", ExitOpen(At(3, kAllWrong)), Key::Right, {Move::ToPlatform, 3}},
    {"BusyOnPlatform", Busy(At(kLeft)), Key::Right, {Move::Blocked, -1}},
    {"BusyAtExit", Busy(ExitOpen(At(kRight))), Key::Right, {Move::Blocked, -1}},
    {"BusyOnPipe", Busy(At(1)), Key::Left, {Move::Blocked, -1}},
    {"AboutToFallNoWrongJump", AboutToFall(At(1, kMixed)), Key::Right, {Move::Blocked, -1}},
    {"AboutToFallStillCorrectJump", AboutToFall(At(1, kMixed)), Key::Left, {Move::OntoRaft, 0}},
    {"AboutToFallStillToPlatform", AboutToFall(At(0, kAllWrong)), Key::Left, {Move::ToPlatform, 0}},
};

class DiverJumpCase : public testing::TestWithParam<Case> {};

// Both fields must match; a right Move at the wrong pipe still fails.
TEST_P(DiverJumpCase, Decides) {
    const Case& c = GetParam();
    const Decision got = DiverJump::Decide(c.At, c.Press);
    EXPECT_EQ(got.What, c.Expected.What);
    EXPECT_EQ(got.Pipe, c.Expected.Pipe);
}

// The name generator gives each instance its case Name, so the names must stay unique and valid as
// test identifiers.
INSTANTIATE_TEST_SUITE_P(DiverJump, DiverJumpCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.Name; });

}  // namespace
