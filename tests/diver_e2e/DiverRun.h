// Runs the real program on a headless screen with the real data pack and plays the diver game
// the way a child does: the therapist opens tab 4 and presses start, the child presses arrow keys
// between frames, choosing them from what the game shows (where the diver stands, which raft the
// next pipe offers), and the summary is answered. The script is a queue of phases (ProgramRun),
// each asked once per frame until it says it is done.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "support/ProgramRun.h"

class TFormZuvad;

namespace divere2e {

using testsupport::GameRecord;

class DiverRun : public testsupport::ProgramRun {
public:
    using ProgramRun::ProgramRun;

    static bool PackBuilt();

    static TFormZuvad& Diver();
    static bool DiverShown();
    static bool SummaryShown();

    void StartDiverFromMenu() { StartGameFromMenu(4); }
    void PressRight();
};

// The child's steering, one decision per frame: right onto a correct raft, one wrong jump when
// wrongJumps asks for it, steering to the exit band and out. Returns true when the game's end
// has been reached (the summary is up).
class Pilot {
public:
    explicit Pilot(DiverRun& run, int wrongJumps = 0) : run_(run), wrongJumpsLeft_(wrongJumps) {}
    bool Tick();
    int CorrectJumps = 0;
    int WrongJumps = 0;
    int Exits = 0;

private:
    DiverRun& run_;
    int wrongJumpsLeft_;
    int held_ = 0;  // the steering key held, or 0
    void Hold(int vk);
};

}  // namespace divere2e
