// What the child says well, from the speaking game's attempts: for each practised sound and
// position the attempts of each game, their sum, and whether the last 20 attempts reached the
// 80 % of "dobrze" after which a therapist moves on to harder material.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/AttemptStore.h"

namespace report {

inline constexpr int kMasteryWindow = 20;
inline constexpr int kMasteryPercent = 80;

struct ScoreCounts {
    int Right = 0;
    int Nearly = 0;
    int Wrong = 0;
    int Total() const { return Right + Nearly + Wrong; }
    void Add(AttemptScore score);
};

struct SpeechGame {
    int64_t StartUnixMs = 0;  // the game's first attempt in this cell
    ScoreCounts Counts;
};

struct SpeechCell {
    std::string Phoneme;   // "SZ"
    std::string Position;  // "nagłos"
    ScoreCounts Counts;    // every attempt
    std::vector<SpeechGame> Games;  // one per game, oldest first
    ScoreCounts LastWindow;         // the last 20 attempts (fewer when there are fewer)
    // The game in which the last 20 attempts first held 80 % "dobrze"; none when not yet.
    std::optional<size_t> MasteredInGame;
};

// The cells in the order of the menu's rows (S, Z, C, DZ, SZ, ... and start, middle, end).
std::vector<SpeechCell> SpeechCells(const std::vector<Attempt>& attempts);

}  // namespace report
