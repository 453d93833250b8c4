// The figures behind the page: long stretches shown by week, the latest fifty games, and the
// reader agreeing with the game's own writer of records.
#include <gtest/gtest.h>

#include "support/StatFixtures.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "report/ReportStats.h"
#include "report/ReportText.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace reporttest {
namespace {

// 2040-01-01 UTC: a "now" after every game of the long cases.
constexpr int64_t kLater = 2208988800000;

// Parses the bytes StatBytes makes for the games and builds the report as of now. A parse failure
// is recorded by EXPECT_TRUE, but the build still runs.
report::ReportData Build(const std::vector<Game>& games, int64_t now = kNow) {
    report::StatFileContents contents;
    EXPECT_TRUE(report::ParseStatBytes(StatBytes(games), contents));
    return report::BuildReport(contents, now);
}

// `count` games of Pary at 9:00 from 1 January 2026, one every `every` days, the n-th with n right.
std::vector<Game> DailyGames(int count, int every = 1) {
    std::vector<Game> games;
    for (int d = 0; d < count; ++d) {
        // 1767258000000 ms is 1 January 2026 at 09:00 UTC. Each game comes `every` days after the
        // one before, with level 1, 60 s, completed, no hints, d right and 1 wrong.
        const plat::SystemTime t = plat::SystemTimeFromUnixMs(1767258000000 + int64_t{d} * every * 86400000);
        games.push_back({2, t.Year, t.Month, t.Day, t.Hour, t.Minute, 1, 0x100, 0x1000, 60, 1, 0, d, 1});
    }
    return games;
}

TEST(ReportStats, AChartStepsByDaysThenWeeksMonthsAndYearsToKeepSixtyPointsAtMost) {
    TimeZone utc("UTC");
    const struct {
        int count, every;
        report::Period step;
        size_t points;
    } cases[] = {
        {60, 1, report::Period::Day, 60},
        {61, 1, report::Period::Week, 10},
        {100, 5, report::Period::Month, 17},  // 72 weeks
        {110, 20, report::Period::Year, 6},   // 72 months, 2026 to 2031
    };
    // A step is given up once it would need more than sixty points. 61 days move to weeks. 100
    // games five days apart span 72 weeks and move to months (January 2026 to May 2027, 17
    // points). 72 months move to years. kLater keeps every game in the past.
    for (const auto& c : cases) {
        const report::ReportData data = Build(DailyGames(c.count, c.every), kLater);
        EXPECT_EQ(data.Series[1].Step, c.step) << c.count;
        EXPECT_EQ(data.Series[1].Points.size(), c.points) << c.count;
        int64_t games = 0;
        for (const report::PeriodPoint& p : data.Series[1].Points) games += p.Games;
        EXPECT_EQ(games, c.count);
        // The first point starts on the first day of its period: the Monday before 1 January for
        // weeks, and 1 January itself for days, months and years.
        EXPECT_EQ(report::IsoDate(report::FromDayNumber(data.Series[1].Points[0].FirstDay)),
                  c.step == report::Period::Week ? "2025-12-29" : "2026-01-01");
    }
}

TEST(ReportStats, WeeksStartOnMonday) {
    TimeZone utc("UTC");
    const report::ReportData more = Build(DailyGames(61));
    const report::GameSeries& series = more.Series[1];
    ASSERT_EQ(series.Step, report::Period::Week);
    // 1 January 2026 is a Thursday: its week began on Monday 29 December 2025 and holds 4 days.
    ASSERT_EQ(series.Points.size(), 10u);
    EXPECT_EQ(report::IsoDate(report::FromDayNumber(series.Points[0].FirstDay)), "2025-12-29");
    EXPECT_EQ(series.Points[0].Games, 4);
    // The n-th game has n right, so the first week holds days 0 to 3. Each full week holds 7
    // games, and 61 = 4 + 8·7 + 1 over ten weeks.
    EXPECT_EQ(series.Points[0].Right, 0 + 1 + 2 + 3);
    EXPECT_EQ(report::IsoDate(report::FromDayNumber(series.Points[1].FirstDay)), "2026-01-05");
    EXPECT_EQ(series.Points[1].Games, 7);
    int64_t games = 0;
    for (const report::PeriodPoint& p : series.Points) games += p.Games;
    EXPECT_EQ(games, 61);
}

TEST(ReportStats, TheLatestFiftyGamesComeNewestFirstByTheirStart) {
    TimeZone utc("UTC");
    std::vector<Game> games = DailyGames(70);
    std::swap(games[68], games[69]);  // a long game written after a later, shorter one
    games.push_back({9, 2026, 3, 30, 9, 0, 1, 0x100, 0x1000, 60, 1, 0, 1, 1});  // left out
    const report::ReportData data = Build(games);
    // Recent takes the fifty latest games by start time, not by order in the file. Day 69, written
    // before day 68, still comes first, and the fiftieth is day 20. The game numbered 9 is skipped
    // and not counted in Played.
    ASSERT_EQ(data.Recent.size(), 50u);
    EXPECT_EQ(data.Recent[0].Dobre, 69);
    EXPECT_EQ(data.Recent[1].Dobre, 68);
    EXPECT_EQ(data.Recent.back().Dobre, 20);
    EXPECT_EQ(data.Played, 70);
    EXPECT_EQ(data.Skipped, 1);
}

TEST(ReportStats, ReadsBackWhatTheGameWrites) {
    testsupport::HeadlessApp app;
    testsupport::TempDir dir;
    CUstGry settings{CUstGry::kRoZidAdavor2, "RoZidAdavor2"};
    settings.Poziom = 3;
    settings.Gloski = GL_SS | GL_DZZZ;
    settings.Pozycja = POS_SRODGLOS;
    {
        // The recorder lives only in this block, so the file is read after it is destroyed. The
        // advanced clock gives a 125-second game, and WriteRecord(true) a completed one.
        CStatRec stats(3, nullptr, dir.Path());
        stats.BeginGame(settings);
        stats.AddCorrect();
        stats.AddCorrect();
        stats.AddWrong();
        stats.AddHint();
        app.Clock().Advance(125000);
        stats.EndGame();
        ASSERT_TRUE(stats.WriteRecord(true));
    }
    report::StatFileContents contents;
    // The file name carries the number given to the recorder, which comes back as NrPliku. A
    // single whole record leaves no tail bytes.
    ASSERT_EQ(report::ReadStatFile(dir / "prgst3.stt", contents), report::StatReadResult::Ok);
    EXPECT_EQ(contents.NrPliku, 3);
    ASSERT_EQ(contents.Records.size(), 1u);
    const report::StatRecord& r = contents.Records[0];
    EXPECT_EQ(r.IdGry, 3);
    // The virtual clock starts on 2024-01-15 at 09:00 UTC.
    EXPECT_EQ(r.Poczatek.Year, 2024);
    EXPECT_EQ(r.Poczatek.Month, 1);
    EXPECT_EQ(r.Poczatek.Day, 15);
    EXPECT_EQ(r.Poczatek.Hour, 9);
    EXPECT_EQ(r.Poziom, 3);
    EXPECT_EQ(r.Gloski, GL_SS | GL_DZZZ);
    EXPECT_EQ(r.Pozycja, POS_SRODGLOS);
    EXPECT_EQ(r.Czas, 125);
    EXPECT_EQ(r.Ukonczona, 1);
    EXPECT_EQ(r.Pomoc, 1);
    EXPECT_EQ(r.Dobre, 2);
    EXPECT_EQ(r.Zle, 1);
    EXPECT_EQ(contents.TailBytes, 0u);
}

}  // namespace
}  // namespace reporttest
