/*
 * Turns statistics records into the report's figures. ReportBuilder takes records one at a time in
 * file order. Untrusted records are only counted; the rest add to per-game totals, per-day points
 * for each game, a phoneme-by-position grid and a bounded heap of the latest games. Finish groups
 * each game's days into day, week, month or year points and orders the latest games newest first.
 * BuildReport does the same for a file already held in memory.
 */
#include "report/ReportStats.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <utility>

#include "content/Maski.h"
#include "report/RecordCheck.h"
#include "report/ReportText.h"

namespace report {

namespace {

constexpr int kPositions = 3;
constexpr int kPhonemes = 12;

// The remainder is never negative: FloorMod(-3, 7) is 4, where % alone would give -3.
int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }

size_t CountPeriods(const std::map<int64_t, PeriodPoint>& days, Period period) {
    size_t count = 0;
    int64_t last = 0;
    for (const auto& entry : days) {
        // days is a map, so days come in ascending order and those of one period are adjacent;
        // counting changes of period start therefore counts the periods.
        const int64_t first = PeriodStart(entry.first, period);
        if (count == 0 || first != last) ++count;
        last = first;
    }
    return count;
}

Period ChooseStep(const std::map<int64_t, PeriodPoint>& days) {
    // Picks the finest step whose chart stays within kMaxChartPoints points, falling back to years
    // however many there are.
    for (Period period : {Period::Day, Period::Week, Period::Month})
        if (CountPeriods(days, period) <= kMaxChartPoints) return period;
    return Period::Year;
}

void AddTo(PeriodPoint& point, const StatRecord& r) {
    ++point.Games;
    point.Right += r.Dobre;
    point.Wrong += r.Zle;
}

GameSeries MakeSeries(int32_t id, const std::map<int64_t, PeriodPoint>& days) {
    GameSeries series;
    series.Id = id;
    series.Step = ChooseStep(days);
    for (const auto& [day, point] : days) {
        const int64_t first = PeriodStart(day, series.Step);
        if (series.Points.empty() || series.Points.back().FirstDay != first) {
            series.Points.push_back(PeriodPoint{first, 0, 0, 0});
        }
        PeriodPoint& into = series.Points.back();
        into.Games += point.Games;
        into.Right += point.Right;
        into.Wrong += point.Wrong;
    }
    return series;
}

struct SoundGrid {
    std::array<std::array<SoundResult, kPhonemes>, kPositions> Cells{};

    void Add(const StatRecord& r) {
        for (int p = 0; p < kPositions; ++p) {
            // A record counts once in every cell whose position bit and phoneme bit it carries:
            // two phonemes at one position add the same game to two cells.
            if (!(r.Pozycja & (POS_NAGLOS << p))) continue;
            for (int g = 0; g < kPhonemes; ++g) {
                if (!(r.Gloski & (1 << g))) continue;
                SoundResult& cell = Cells[p][g];
                ++cell.Games;
                cell.Right += r.Dobre;
                cell.Wrong += r.Zle;
            }
        }
    }

    std::vector<SoundResult> List() const {
        std::vector<SoundResult> out;
        for (int g = 0; g < kPhonemes; ++g)
            for (int p = 0; p < kPositions; ++p) {
                SoundResult cell = Cells[p][g];
                if (cell.Games == 0) continue;
                // Each listed cell carries back its single phoneme bit and position bit; cells
                // without games are left out.
                cell.Phoneme = static_cast<uint16_t>(1 << g);
                cell.Position = static_cast<uint16_t>(POS_NAGLOS << p);
                out.push_back(cell);
            }
        return out;
    }
};

}  // namespace

int64_t PeriodStart(int64_t day, Period period) {
    switch (period) {
        case Period::Day: return day;
        // For example, day 10 gives FloorMod(6, 7) = 6, so its week starts on day 4; day 11 gives
        // 0 and starts a week itself.
        case Period::Week: return day - FloorMod(day - 4, 7);  // day 4 since 1970 was a Monday
        case Period::Month: return day - (FromDayNumber(day).Day - 1);
        case Period::Year: {
            plat::SystemTime first;
            first.Year = static_cast<uint16_t>(FromDayNumber(day).Year);
            first.Month = 1;
            first.Day = 1;
            return plat::UnixMsFromSystemTime(first) / 86400000;
        }
    }
    return day;
}

struct ReportBuilder::State {
    int64_t now = 0;
    ReportData data;
    std::array<std::map<int64_t, PeriodPoint>, kGameCount> days;
    SoundGrid sounds;
    // The latest trusted games seen so far by start time and place in the file, the oldest on top.
    using Latest = std::pair<std::pair<int64_t, size_t>, StatRecord>;
    struct LaterFirst {
        bool operator()(const Latest& a, const Latest& b) const { return a.first > b.first; }
    };
    std::priority_queue<Latest, std::vector<Latest>, LaterFirst> latest;
    size_t place = 0;
};

ReportBuilder::ReportBuilder(int64_t nowUnixMs) : state_(std::make_unique<State>()) {
    state_->now = nowUnixMs;
    // These are sentinels, so the first trusted record's day replaces both through min and max;
    // Finish sets them to 0 when no game was played.
    state_->data.FirstDay = std::numeric_limits<int64_t>::max();
    state_->data.LastDay = std::numeric_limits<int64_t>::min();
}

ReportBuilder::~ReportBuilder() = default;

void ReportBuilder::Add(const StatRecord& r) {
    State& s = *state_;
    // place advances for skipped records too, so it stays the record's index in the file.
    const size_t place = s.place++;
    ReportData& data = s.data;
    if (CheckRecord(r, s.now) != RecordProblem::None) {
        ++data.Skipped;
        return;
    }
    // By start time: a record is appended when its game ends, so a long game may follow a later one.
    s.latest.emplace(std::pair{plat::UnixMsFromSystemTime(r.Poczatek), place}, r);
    // Once more than kRecentGames are held the oldest is dropped, so the heap never grows past
    // kRecentGames + 1.
    if (s.latest.size() > kRecentGames) s.latest.pop();
    ++data.Played;
    GameSummary& game = data.Games[r.IdGry - 1];
    ++game.Games;
    game.Seconds += r.Czas;
    game.Right += r.Dobre;
    game.Wrong += r.Zle;
    game.Hints += r.Pomoc;
    game.Completed += r.Ukonczona != 0;

    const int64_t day = ToLocal(r.Poczatek).DayNumber;
    PeriodPoint& point = s.days[r.IdGry - 1][day];
    point.FirstDay = day;
    AddTo(point, r);
    data.FirstDay = std::min(data.FirstDay, day);
    data.LastDay = std::max(data.LastDay, day);
    s.sounds.Add(r);
}

ReportData ReportBuilder::Finish(size_t tailBytes) {
    State& s = *state_;
    ReportData data = std::move(s.data);
    data.TailBytes = tailBytes;
    if (data.Played == 0) data.FirstDay = data.LastDay = 0;
    for (int g = 0; g < kGameCount; ++g) {
        data.Games[g].Id = g + 1;
        data.Series[g] = MakeSeries(g + 1, s.days[g]);
    }
    data.Sounds = s.sounds.List();
    // Newest first.
    data.Recent.resize(s.latest.size());
    // Pops go oldest first into the highest index: with starts 1, 2 and 3, index 2 gets 1 and
    // index 0 gets 3.
    for (size_t k = s.latest.size(); k-- > 0; s.latest.pop()) data.Recent[k] = s.latest.top().second;
    return data;
}

ReportData BuildReport(const StatFileContents& file, int64_t nowUnixMs) {
    ReportBuilder builder(nowUnixMs);
    for (const StatRecord& r : file.Records) builder.Add(r);
    return builder.Finish(file.TailBytes);
}

}  // namespace report
