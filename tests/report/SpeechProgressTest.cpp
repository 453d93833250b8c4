// What the child says well: the speaking game's attempts gathered per sound and position and per
// game, the mark where the last 20 attempts first held 80 % "dobrze", and the section of the
// report page that shows them.
#include "report/SpeechProgress.h"

#include <gtest/gtest.h>

#include <sstream>

#include "report/ProgressReport.h"
#include "support/Paths.h"
#include "support/StatFixtures.h"

namespace reporttest {
namespace {

namespace fs = std::filesystem;

// Attempts of one cell in one game: "RRNW" is right, right, nearly, wrong.
std::vector<Attempt> Game(const std::string& session, int64_t start, const std::string& phoneme,
                          const std::string& position, const std::string& scores) {
    // Each character of scores becomes one attempt with words "w0", "w1" and so on, ten seconds
    // apart from start. 'R' scores right, 'N' nearly, and any other character wrong. For example,
    // "RN" at start t gives a right attempt at t and a nearly one at t+10000.
    std::vector<Attempt> attempts;
    for (size_t i = 0; i < scores.size(); ++i) {
        Attempt a;
        a.WhenUnixMs = start + static_cast<int64_t>(i) * 10000;
        a.Session = session;
        a.Word = "w" + std::to_string(i);
        a.Phoneme = phoneme;
        a.Position = position;
        a.Score = scores[i] == 'R' ? AttemptScore::Right : scores[i] == 'N' ? AttemptScore::Nearly : AttemptScore::Wrong;
        attempts.push_back(a);
    }
    return attempts;
}

// Games are laid end to end in the order given, so a later game's attempts follow the earlier
// ones.
std::vector<Attempt> Joined(std::initializer_list<std::vector<Attempt>> games) {
    std::vector<Attempt> all;
    for (const auto& g : games) all.insert(all.end(), g.begin(), g.end());
    return all;
}

// A day in milliseconds, 24·60·60·1000, used to put each game on a day of its own.
constexpr int64_t kDay = 86400000;

TEST(SpeechProgress, CellsInTheMenusOrderWithOneEntryPerGame) {
    // The S cells come first although they are added after the Ś games, so cells follow the menu's
    // sound order and not time. Ś nagłos gathers RRW and RRRN from two sessions: 7 attempts, one
    // of them wrong.
    const auto cells = report::SpeechCells(Joined({
        Game("g1", kNow, "Ś", "nagłos", "RRW"),
        Game("g1", kNow + 60000, "S", "wygłos", "N"),
        Game("g1", kNow + 90000, "S", "nagłos", "RW"),
        Game("g2", kNow + kDay, "Ś", "nagłos", "RRRN"),
    }));
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].Phoneme + " " + cells[0].Position, "S nagłos");
    EXPECT_EQ(cells[1].Phoneme + " " + cells[1].Position, "S wygłos");
    const report::SpeechCell& s = cells[2];
    EXPECT_EQ(s.Phoneme + " " + s.Position, "Ś nagłos");
    ASSERT_EQ(s.Games.size(), 2u);
    EXPECT_EQ(s.Games[0].StartUnixMs, kNow);
    EXPECT_EQ(s.Games[1].Counts.Right, 3);
    EXPECT_EQ(s.Games[1].Counts.Nearly, 1);
    EXPECT_EQ(s.Counts.Total(), 7);
    EXPECT_EQ(s.Counts.Wrong, 1);
    // Seven attempts cannot fill a window of twenty, so there is no mark.
    EXPECT_FALSE(s.MasteredInGame);
}

// Worked example for "the older attempts drop out": 10 W, then 10 R gives 10 of 20. The third
// game's 8 R leave the last two W of game 0 plus 18 R in the window, which is 90 %, so the mark is
// game 2.
TEST(SpeechProgress, TheMarkIsTheGameWhereTheLastTwentyFirstHeldEightyPercent) {
    struct Case {
        const char* what;
        std::vector<std::string> games;  // the scores of each game, in order
        std::optional<size_t> mastered;
        int lastWindowRight;
    };
    const Case cases[] = {
        {"nineteen attempts are too few", {"RRRRRRRRRRRRRRRRRRR"}, std::nullopt, 19},
        {"sixteen of twenty", {"WWWWRRRRRRRRRR", "RRRRRR"}, 1, 16},
        {"fifteen of twenty is not enough", {"WWWWWRRRRRRRRRRRRRRR"}, std::nullopt, 15},
        {"nearly is not right", {"NNNNNRRRRRRRRRRRRRRR"}, std::nullopt, 15},
        {"the older attempts drop out of the window", {"WWWWWWWWWW", "RRRRRRRRRR", "RRRRRRRR"}, 2, 18},
        {"a later slip keeps the first mark", {"RRRRRRRRRRRRRRRRRRRR", "WWWWWWWWWW"}, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Attempt> attempts;
        for (size_t g = 0; g < c.games.size(); ++g) {
            // Every case is one SZ nagłos cell, with its games a day apart and one session each.
            const auto game = Game("g" + std::to_string(g), kNow + static_cast<int64_t>(g) * kDay, "SZ", "nagłos", c.games[g]);
            attempts.insert(attempts.end(), game.begin(), game.end());
        }
        const auto cells = report::SpeechCells(attempts);
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(cells[0].MasteredInGame, c.mastered);
        EXPECT_EQ(cells[0].LastWindow.Right, c.lastWindowRight);
        EXPECT_LE(cells[0].LastWindow.Total(), 20);
    }
}

// The report beside a statistics file finds the attempts in the same folder.
TEST(SpeechProgress, TheReportShowsTheSectionOnlyWhenThereAreAttempts) {
    // The page prints a day for the mark, so the zone is pinned, which keeps the text below the
    // same on any machine.
    TimeZone utc{"UTC"};
    testsupport::TempDir dir;
    WriteBytes(dir / "prgst3.stt", StatBytes(KnownGames()));
    std::ostringstream out, err;
    // Every call writes the report again, so the second call sees the attempts added after the
    // first.
    const auto page = [&] {
        EXPECT_EQ(report::WriteProgressReport(dir / "prgst3.stt", dir / "raport.html", "", kNow, out, err), 0) << err.str();
        return PageText(ReadText(dir / "raport.html"));
    };
    EXPECT_EQ(page().find("Wymowa"), std::string::npos);
    {
        // The store lives only inside this block and is gone before the page is written again.
        AttemptStore store(dir.Path());
        for (Attempt a : Joined({Game("g1", kNow - kDay, "SZ", "nagłos", "WWWRRRRRRRRRRR"), Game("g2", kNow, "SZ", "nagłos", "RRRRRN")}))
            ASSERT_TRUE(store.Add(a));
    }
    const std::string shown = page();
    EXPECT_NE(shown.find("Wymowa"), std::string::npos) << shown;
    // The 20 attempts are g1 (3 W, 11 R) and g2 (5 R, 1 N). The first triple is the last game: 5/6
    // ≈ 83 %, 1/6 ≈ 17 %, 0 %. The second triple is all attempts: 16/20 = 80 %, 5 %, 15 %. The
    // window of twenty reaches 80 % only with g2, so the star carries g2's day.
    EXPECT_NE(shown.find("SZ nagłos 20 83% / 17% / 0% 80% / 5% / 15% ★ od 01.06.2026; teraz 80% z 20 prób"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("SZ – nagłos"), std::string::npos);
}

}  // namespace
}  // namespace reporttest
