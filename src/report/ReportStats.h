// The figures of the progress report, gathered in one pass over the trusted records: a summary per
// game, the share of right answers per day (or longer periods over a long time), right answers by
// practised sound and position, and the latest games.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "report/StatFile.h"

namespace report {

inline constexpr int kGameCount = 5;  // ids 1 to 4, and 5 the sibilant mirror
inline constexpr size_t kRecentGames = 50;
// A chart shows days; when more than this many days had games, weeks; then months; then years.
inline constexpr size_t kMaxChartPoints = 60;

enum class Period { Day, Week, Month, Year };

struct GameSummary {
    int32_t Id = 0;
    int64_t Games = 0, Seconds = 0, Right = 0, Wrong = 0, Hints = 0, Completed = 0;
};

// One period of one game; FirstDay is a day number in the user's time zone.
struct PeriodPoint {
    int64_t FirstDay = 0;
    int64_t Games = 0, Right = 0, Wrong = 0;
};

struct GameSeries {
    int32_t Id = 0;
    Period Step = Period::Day;
    std::vector<PeriodPoint> Points;  // in time order, only periods with games
};

// A practised sound in one position: every game that practised it counts here.
struct SoundResult {
    uint16_t Phoneme = 0;
    uint16_t Position = 0;
    int64_t Games = 0, Right = 0, Wrong = 0;
};

struct ReportData {
    std::array<GameSummary, kGameCount> Games{};
    std::array<GameSeries, kGameCount> Series{};
    std::vector<SoundResult> Sounds;  // phoneme order, then position order
    std::vector<StatRecord> Recent;   // the latest games, newest first
    int64_t Played = 0;               // trusted records
    int64_t Skipped = 0;              // records with impossible values
    size_t TailBytes = 0;             // a short last record, ignored
    int64_t FirstDay = 0, LastDay = 0;  // day numbers of the first and last game played
};

// The first day of the period that holds the day (day numbers in the user's time zone).
int64_t PeriodStart(int64_t day, Period period);

ReportData BuildReport(const StatFileContents& file, int64_t nowUnixMs);

// The same figures gathered record by record, so that the records need not all be in memory:
// Add each record in file order, then Finish once.
class ReportBuilder {
public:
    explicit ReportBuilder(int64_t nowUnixMs);
    ~ReportBuilder();
    ReportBuilder(const ReportBuilder&) = delete;
    ReportBuilder& operator=(const ReportBuilder&) = delete;

    void Add(const StatRecord& record);
    ReportData Finish(size_t tailBytes);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace report
