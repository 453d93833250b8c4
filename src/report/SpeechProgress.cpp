/*
 * Groups the speaking game's attempts by sound and position, splits each group into games and
 * watches a sliding window of recent scores for mastery. SpeechCells feeds each attempt, in the
 * given order, to the CellTally of its pair, then finishes every tally once and sorts the cells
 * into the menu's order.
 */
#include "report/SpeechProgress.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

namespace report {

namespace {

constexpr std::array<const char*, 12> kPhonemeOrder = {"S", "Z", "C", "DZ", "SZ", "Ż", "CZ", "DŻ", "Ś", "Ź", "Ć", "DŹ"};
constexpr std::array<const char*, 3> kPositionOrder = {"nagłos", "śródgłos", "wygłos"};

template <size_t N>
size_t IndexIn(const std::array<const char*, N>& order, const std::string& name) {
    const auto found = std::find(order.begin(), order.end(), name);
    // A name not in the order gives N, so it sorts after every known one.
    return static_cast<size_t>(found - order.begin());
}

// Sorts known names by the menu's order, others after them by their text.
bool CellBefore(const SpeechCell& a, const SpeechCell& b) {
    const auto key = [](const SpeechCell& c) {
        return std::make_tuple(IndexIn(kPhonemeOrder, c.Phoneme), c.Phoneme, IndexIn(kPositionOrder, c.Position), c.Position);
    };
    return key(a) < key(b);
}

// Follows one cell's attempts in order: the games they belong to and the window of the last 20.
class CellTally {
public:
    void Add(const Attempt& a) {
        cell.Counts.Add(a.Score);
        // A new game starts whenever the session differs from the one before, so a session whose
        // attempts are not consecutive in the input splits into several games.
        if (cell.Games.empty() || a.Session != session_) {
            session_ = a.Session;
            cell.Games.push_back({a.WhenUnixMs, {}});
        }
        cell.Games.back().Counts.Add(a.Score);
        window_.push_back(a.Score);
        if (window_.size() > static_cast<size_t>(kMasteryWindow)) window_.pop_front();
        const auto right = std::count(window_.begin(), window_.end(), AttemptScore::Right);
        // Only the first mastery is kept; a full window of 20 needs right * 100 >= 1600, that is
        // 16 right, and Nearly counts against it.
        if (!cell.MasteredInGame && window_.size() == static_cast<size_t>(kMasteryWindow) &&
            right * 100 >= kMasteryPercent * kMasteryWindow)
            cell.MasteredInGame = cell.Games.size() - 1;
    }

    SpeechCell Finish() {
        for (AttemptScore score : window_) cell.LastWindow.Add(score);
        // The cell is moved out, so Finish is called once per tally.
        return std::move(cell);
    }

    SpeechCell cell;

private:
    std::string session_;
    std::deque<AttemptScore> window_;
};

}  // namespace

void ScoreCounts::Add(AttemptScore score) {
    switch (score) {
        case AttemptScore::Right:
            ++Right;
            break;
        case AttemptScore::Nearly:
            ++Nearly;
            break;
        case AttemptScore::Wrong:
            ++Wrong;
            break;
    }
}

std::vector<SpeechCell> SpeechCells(const std::vector<Attempt>& attempts) {
    std::map<std::pair<std::string, std::string>, CellTally> tallies;
    for (const Attempt& a : attempts) {
        CellTally& tally = tallies[{a.Phoneme, a.Position}];
        // A tally made by the map's operator[] has no names yet; they come from its first attempt.
        if (tally.cell.Phoneme.empty()) {
            tally.cell.Phoneme = a.Phoneme;
            tally.cell.Position = a.Position;
        }
        tally.Add(a);
    }
    std::vector<SpeechCell> cells;
    for (auto& [key, tally] : tallies) cells.push_back(tally.Finish());
    std::sort(cells.begin(), cells.end(), CellBefore);
    return cells;
}

}  // namespace report
