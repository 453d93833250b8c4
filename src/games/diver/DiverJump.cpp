#include "games/diver/DiverJump.h"

#include <optional>

namespace DiverJump {

namespace {

// A platform is left only through its outer pipe, and the right one also through the exit.
std::optional<Decision> FromEdge(const Scene& scene, Key key) {
    if (key == Key::Left) {
        if (scene.Position == kLeftPlatform) return Decision{};
        if (scene.Position == 0) return Decision{Move::ToPlatform, 0};
    } else {
        if (scene.Position == kRightPlatform)
            return scene.ExitReachable ? Decision{Move::Exit, -1} : Decision{};
        if (scene.Position == kPipes - 1) return Decision{Move::ToPlatform, kPipes - 1};
    }
    return std::nullopt;
}

}  // namespace

Decision Decide(const Scene& scene, Key key) {
    if (scene.Busy) return {Move::Blocked, -1};
    if (const std::optional<Decision> edge = FromEdge(scene, key)) return *edge;
    const int neighbour = scene.Position + (key == Key::Left ? -1 : +1);
    switch (scene.Landings[neighbour]) {
        case Landing::NoRaft: return {Move::None, -1};
        case Landing::Correct: return {Move::OntoRaft, neighbour};
        case Landing::Wrong:
            // A wrong jump brings him back to his raft, which must still be there.
            if (scene.AboutToFall) return {Move::Blocked, -1};
            return {Move::WrongRaft, neighbour};
    }
    return {Move::None, -1};
}

}  // namespace DiverJump
