// The rules of the diver's jump: what a press of an arrow key does, decided from what the form
// sees at that moment, so the rules can be checked without a screen and the form only moves him.
#pragma once

#include <array>

namespace DiverJump {

constexpr int kPipes = 4;
constexpr int kLeftPlatform = -1;
constexpr int kRightPlatform = kPipes;

enum class Key { Left, Right };

// The raft a pipe would catch the diver on if he jumped to it now.
enum class Landing { NoRaft, Correct, Wrong };

enum class Move {
    None,         // nowhere to go: the edge, no raft in reach, the exit too far
    Blocked,      // he cannot jump now
    ToPlatform,   // from the outer pipe onto its platform
    OntoRaft,     // onto a raft with the practised sound
    WrongRaft,    // onto a raft with the contrast sound, and back again
    Exit,         // from the right platform through the exit
};

struct Scene {
    int Position = kLeftPlatform;  // a platform or a pipe 0..kPipes-1
    // Paused, still moving, or not yet settled on his raft.
    bool Busy = false;
    // His pipe would carry him out before a wrong jump brings him back.
    bool AboutToFall = false;
    bool ExitReachable = false;
    std::array<Landing, kPipes> Landings{};
};

struct Decision {
    Move What = Move::None;
    // The pipe he lands on (OntoRaft, WrongRaft) or leaves (ToPlatform).
    int Pipe = -1;
};

Decision Decide(const Scene& scene, Key key);

}  // namespace DiverJump
