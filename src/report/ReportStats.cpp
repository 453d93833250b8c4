#include "report/ReportStats.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <utility>

#include "content/Maski.h"
#include "report/RecordCheck.h"
#include "report/ReportText.h"

namespace report {

namespace {

constexpr int kPositions = 3;
constexpr int kPhonemes = 12;

int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }

size_t CountPeriods(const std::map<int64_t, PeriodPoint>& days, Period period) {
    size_t count = 0;
    int64_t last = 0;
    for (const auto& entry : days) {
        const int64_t first = PeriodStart(entry.first, period);
        if (count == 0 || first != last) ++count;
        last = first;
    }
    return count;
}

Period ChooseStep(const std::map<int64_t, PeriodPoint>& days) {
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

ReportData BuildReport(const StatFileContents& file, int64_t nowUnixMs) {
    ReportData data;
    data.TailBytes = file.TailBytes;
    std::array<std::map<int64_t, PeriodPoint>, kGameCount> days;
    SoundGrid sounds;
    // Start time and place in the file of every trusted record, for the latest games.
    std::vector<std::pair<int64_t, size_t>> trusted;
    data.FirstDay = std::numeric_limits<int64_t>::max();
    data.LastDay = std::numeric_limits<int64_t>::min();

    for (size_t i = 0; i < file.Records.size(); ++i) {
        const StatRecord& r = file.Records[i];
        if (CheckRecord(r, nowUnixMs) != RecordProblem::None) {
            ++data.Skipped;
            continue;
        }
        trusted.emplace_back(plat::UnixMsFromSystemTime(r.Poczatek), i);
        ++data.Played;
        GameSummary& game = data.Games[r.IdGry - 1];
        ++game.Games;
        game.Seconds += r.Czas;
        game.Right += r.Dobre;
        game.Wrong += r.Zle;
        game.Hints += r.Pomoc;
        game.Completed += r.Ukonczona != 0;

        const int64_t day = ToLocal(r.Poczatek).DayNumber;
        PeriodPoint& point = days[r.IdGry - 1][day];
        point.FirstDay = day;
        AddTo(point, r);
        data.FirstDay = std::min(data.FirstDay, day);
        data.LastDay = std::max(data.LastDay, day);
        sounds.Add(r);
    }
    if (data.Played == 0) data.FirstDay = data.LastDay = 0;

    for (int g = 0; g < kGameCount; ++g) {
        data.Games[g].Id = g + 1;
        data.Series[g] = MakeSeries(g + 1, days[g]);
    }
    data.Sounds = sounds.List();
    // By start time: a record is appended when its game ends, so a long game may follow a later one.
    const size_t recent = std::min(kRecentGames, trusted.size());
    std::partial_sort(trusted.begin(), trusted.begin() + static_cast<std::ptrdiff_t>(recent), trusted.end(),
                      std::greater<>());
    for (size_t k = 0; k < recent; ++k) data.Recent.push_back(file.Records[trusted[k].second]);
    return data;
}

}  // namespace report
