// The progress report page and the spreadsheet from a statistics file with known games: the
// figures a therapist reads, and what happens with damaged or odd files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "support/StatFixtures.h"
#include "report/ProgressReport.h"
#include "report/ReportStats.h"
#include "support/Paths.h"

namespace reporttest {
namespace {

namespace fs = std::filesystem;

class ReportFileTest : public ::testing::Test {
protected:
    // Kept for the whole of each test, so days and times on the page and in the spreadsheet are
    // counted in UTC. The Warsaw test makes its own zone after this one.
    TimeZone utc{"UTC"};
    testsupport::TempDir dir;
    // The report functions write here instead of the console. On success out gets the output path
    // and a newline, and the checks look for their messages in err.
    std::ostringstream out, err;

    fs::path Stats() const { return dir / "prgst3.stt"; }
    fs::path Page() const { return dir / "raport.html"; }
    fs::path Csv() const { return dir / "gry.csv"; }

    // Both read Stats() and take kNow as the present moment, which decides whether a record's date
    // lies in the future. Each returns 0 on success and 1 when the run is refused or fails.
    int MakePage() { return report::WriteProgressReport(Stats(), Page(), "", kNow, out, err); }
    int MakeCsv() { return report::WriteStatCsv(Stats(), Csv(), kNow, out, err); }
    // The page's text as the checks below search it, taken by PageText from the written HTML.
    std::string PageShown() { return PageText(ReadText(Page())); }
};

// The five games of KnownGames, as the spreadsheet test below lists them, run from 2 to 4 March.
// In the table, Pary's three games add up to 125+200+100 = 425 s (7 min 5 s), 19 right of 26
// answers (73%), 3 hints over 3 games (1,0) and 2 of 3 completed (67%). Nurek's game has no
// answers, so its share is a dash, and Podpisz, never played, shows dashes throughout.
TEST_F(ReportFileTest, KnownGamesGiveTheirSummaryDaysAndSoundsOnThePage) {
    WriteBytes(Stats(), StatBytes(KnownGames()));
    ASSERT_EQ(MakePage(), 0) << err.str();
    EXPECT_EQ(out.str(), Page().string() + "\n");
    EXPECT_EQ(err.str(), "");
    const std::string page = PageShown();

    EXPECT_NE(page.find("Rozegrano 5 gier od 02.03.2026 do 04.03.2026"), std::string::npos) << page;
    // Game, games played, time, right answers, hints per game, completed.
    for (const char* row : {"Podpisz 0 – – – –", "Pary 3 7 min 5 s 73% 1,0 67%", "Co nie pasuje? 1 1 min 0 s 25% 3,0 0%",
                            "Nurek 1 5 min 0 s – 0,0 100%"})
        EXPECT_NE(page.find(row), std::string::npos) << row << "\n" << page;

    // One chart per game played, one point per day: 10 of 16 on 2 March, 9 of 10 on 3 March.
    EXPECT_NE(page.find("02.03.2026: 63% dobrych"), std::string::npos);
    // The first chart also counts games by day: 2 March holds both early Pary games, whose 10
    // right of 16 answers make 62.5%, shown rounded up as 63%.
    EXPECT_NE(page.find("02.03.2026: 2 gry"), std::string::npos);
    EXPECT_NE(page.find("03.03.2026: 90% dobrych"), std::string::npos);
    // A chart is drawn for Nurek, played once though with no answers, and none for Podpisz, which
    // was never played.
    EXPECT_NE(page.find("Dobre odpowiedzi w grze Nurek"), std::string::npos);
    EXPECT_EQ(page.find("Dobre odpowiedzi w grze Podpisz"), std::string::npos);

    // Every sound and position a game practised, in the order of the masks.
    const std::string sounds[] = {"Ś – nagłos 73% (19 z 26), 3 gry", "Ś – wygłos 50% (4 z 8), 1 gra",
                                  "Ź – nagłos 50% (4 z 8), 1 gra",   "Ź – wygłos 50% (4 z 8), 1 gra",
                                  "Ć – śródgłos brak odpowiedzi, 1 gra", "DŹ – wygłos 25% (1 z 4), 1 gra"};
    // Each search starts where the previous line was found, so a line placed before the one above
    // it fails. A game counts toward every sound and position it practised: game two, with Ś, Ź
    // and nagłos, wygłos, feeds four lines, and Ś nagłos sums 6+4+9 right of 8+8+10.
    size_t at = 0;
    for (const std::string& s : sounds) {
        const size_t found = page.find(s, at);
        ASSERT_NE(found, std::string::npos) << s << "\n" << page;
        at = found;
    }

    // The latest games, newest first.
    const size_t newest = page.find("04.03.2026 08:00 Co nie pasuje? średnio DŹ wygłos 1 min 0 s 1 3 3 nie");
    // Each row gives the start, game, amount in words (level 2 is średnio), sounds, positions,
    // time, right, wrong, hints and completed.
    const size_t oldest = page.find("02.03.2026 09:00 Pary mało Ś nagłos 2 min 5 s 6 2 1 tak");
    ASSERT_NE(newest, std::string::npos) << page;
    ASSERT_NE(oldest, std::string::npos) << page;
    EXPECT_LT(newest, oldest);
    EXPECT_NE(page.find("Ś, Ź nagłos, wygłos"), std::string::npos);
    // Every record here is usable, so the page carries no note of skipped ones.
    EXPECT_EQ(page.find("pominięto"), std::string::npos);
}


// The sibilant mirror's games (game 5) are the therapist's too: in the page under their name and
// in the spreadsheet, with the sounds held and no word position.
TEST_F(ReportFileTest, TheSibilantMirrorsGamesAreReportedUnderItsName) {
    // One game-5 record: level 1, sounds SZ and S, no position, 240 s, completed, no hints, 4
    // right and 1 wrong. That gives 4 of 5 = 80%, and an empty positions field in the spreadsheet.
    WriteBytes(Stats(), StatBytes({{5, 2026, 3, 4, 10, 0, 1, 0x0010 | 0x0001, 0, 240, 1, 0, 4, 1}}));
    ASSERT_EQ(MakePage(), 0) << err.str();
    const std::string page = PageShown();
    EXPECT_NE(page.find("Lusterko 1 4 min 0 s 80%"), std::string::npos) << page;
    EXPECT_EQ(page.find("nieznana gra"), std::string::npos);
    ASSERT_EQ(MakeCsv(), 0) << err.str();
    EXPECT_NE(ReadText(Csv()).find(";Lusterko;1;SZ, S;;240;4;1;0;tak;"), std::string::npos) << ReadText(Csv());
}
TEST_F(ReportFileTest, ThePageNeedsNoScriptAndNoNetworkAndPrintsOnA4) {
    WriteBytes(Stats(), StatBytes(KnownGames()));
    ASSERT_EQ(MakePage(), 0);
    const std::string html = ReadText(Page());
    EXPECT_EQ(html.find("<script"), std::string::npos);
    // The first http: in the file must be where the SVG namespace starts, so no web address can
    // come before it.
    EXPECT_EQ(html.find("http:"), html.find("http://www.w3.org/2000/svg"));  // only the SVG namespace
    EXPECT_EQ(html.find("https:"), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos);
    EXPECT_NE(html.find("size: A4"), std::string::npos);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("<html lang=\"pl\">"), std::string::npos);
}

TEST_F(ReportFileTest, KnownGamesGiveOneSpreadsheetRowEach) {
    WriteBytes(Stats(), StatBytes(KnownGames()));
    ASSERT_EQ(MakeCsv(), 0) << err.str();
    EXPECT_EQ(out.str(), Csv().string() + "\n");
    // The spreadsheet starts with the UTF-8 byte order mark, separates fields with semicolons and
    // ends each row with CR LF. Times are written to the second, durations as whole seconds, and
    // uwagi stays empty for usable records.
    EXPECT_EQ(ReadText(Csv()),
              "\xEF\xBB\xBF"
              "data;gra;poziom;głoski;pozycje;sekundy;dobre;błędne;podpowiedzi;ukończona;uwagi\r\n"
              "2026-03-02 09:00:00;Pary;1;Ś;nagłos;125;6;2;1;tak;\r\n"
              "2026-03-02 10:00:00;Pary;2;Ś, Ź;nagłos, wygłos;200;4;4;0;nie;\r\n"
              "2026-03-03 09:00:00;Pary;1;Ś;nagłos;100;9;1;2;tak;\r\n"
              "2026-03-03 11:00:00;Nurek;3;Ć;śródgłos;300;0;0;0;tak;\r\n"
              "2026-03-04 08:00:00;Co nie pasuje?;2;DŹ;wygłos;60;1;3;3;nie;\r\n");
}

TEST_F(ReportFileTest, DaysAreTheUsersDaysNotUtc) {
    TimeZone warsaw("Europe/Warsaw");
    // 23:30 UTC on 31 March is 01:30 on 1 April in Warsaw (summer time).
    WriteBytes(Stats(), StatBytes({{2, 2026, 3, 31, 23, 30, 1, 0x0100, 0x1000, 90, 1, 0, 3, 1}}));
    ASSERT_EQ(MakePage(), 0);
    // 3 right and 1 wrong make 75%, and they are placed on the Warsaw day, not on 31 March.
    EXPECT_NE(PageShown().find("01.04.2026: 75% dobrych"), std::string::npos) << PageShown();
    ASSERT_EQ(MakeCsv(), 0);
    EXPECT_NE(ReadText(Csv()).find("2026-04-01 01:30:00;Pary"), std::string::npos);
}

TEST_F(ReportFileTest, AHeaderOnlyFileSaysNoGamesWerePlayedYet) {
    // With no games, StatBytes gives a file holding only its header.
    WriteBytes(Stats(), StatBytes({}));
    ASSERT_EQ(MakePage(), 0);
    const std::string page = PageShown();
    EXPECT_NE(page.find("Nie rozegrano jeszcze żadnej gry."), std::string::npos) << page;
    EXPECT_EQ(page.find("Podsumowanie gier"), std::string::npos);
    // No games means no chart, and the spreadsheet keeps only its header row.
    EXPECT_EQ(ReadText(Page()).find("<svg"), std::string::npos);
    ASSERT_EQ(MakeCsv(), 0);
    EXPECT_EQ(ReadText(Csv()), "\xEF\xBB\xBF"
                               "data;gra;poziom;głoski;pozycje;sekundy;dobre;błędne;podpowiedzi;ukończona;uwagi\r\n");
}

TEST_F(ReportFileTest, AMissingOrHeaderlessFileIsToldAndEndsWithCodeOne) {
    // There is no statistics file yet. The message names its path, nothing goes to out, and
    // neither output nor the statistics file is created.
    ASSERT_EQ(MakePage(), 1);
    EXPECT_NE(err.str().find("Nie ma pliku statystyk"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(Stats().string()), std::string::npos);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(MakeCsv(), 1);
    EXPECT_FALSE(fs::exists(Page()));
    EXPECT_FALSE(fs::exists(Csv()));
    EXPECT_FALSE(fs::exists(Stats())) << "the report must never create the statistics file";

    // err is cleared so the next check sees only the new message. A 19-byte file is then refused
    // as too short rather than read.
    err.str("");
    WriteBytes(Stats(), std::vector<uint8_t>(19, 3));
    EXPECT_EQ(MakePage(), 1);
    EXPECT_NE(err.str().find("za krótki"), std::string::npos) << err.str();
}

TEST_F(ReportFileTest, AShortLastRecordIsLeftOut) {
    // With a trailing partial record of 1, 20 or 43 bytes, the figures stay those of the five
    // whole games and the page warns that the last record is incomplete. The spreadsheet holds the
    // header plus five rows, six line ends.
    for (size_t tail : {1u, 20u, 43u}) {
        WriteBytes(Stats(), StatBytes(KnownGames(), tail));
        ASSERT_EQ(MakePage(), 0);
        const std::string page = PageShown();
        EXPECT_NE(page.find("Pary 3 7 min 5 s 73% 1,0 67%"), std::string::npos) << tail;
        EXPECT_NE(page.find("Ostatni zapis w pliku jest niepełny"), std::string::npos) << tail;
        ASSERT_EQ(MakeCsv(), 0);
        const std::string csv = ReadText(Csv());
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 6) << tail;
    }
}

TEST_F(ReportFileTest, ImpossibleRecordsStayOutOfTheFiguresAndAreCounted) {
    struct Case {
        const char* what;
        Game game;
        const char* note;
    };
    // Each record breaks one rule: a game number outside the known ones, a date that cannot exist
    // or lies after kNow, or a negative count.
    const Case cases[] = {
        {"unknown game 0", {0, 2026, 3, 5, 9, 0, 1, 0x100, 0x1000, 60, 1, 0, 5, 0}, "nieznana gra"},
        {"unknown game 7", {7, 2026, 3, 5, 9, 0, 1, 0x100, 0x1000, 60, 1, 0, 5, 0}, "nieznana gra"},
        {"before 2000", {2, 1999, 12, 31, 9, 0, 1, 0x100, 0x1000, 60, 1, 0, 5, 0}, "niemożliwa data"},
        {"month 13", {2, 2026, 13, 1, 9, 0, 1, 0x100, 0x1000, 60, 1, 0, 5, 0}, "niemożliwa data"},
        {"30 February", {2, 2026, 2, 30, 9, 0, 1, 0x100, 0x1000, 60, 1, 0, 5, 0}, "niemożliwa data"},
        {"in the future", {2, 2026, 6, 1, 12, 1, 1, 0x100, 0x1000, 60, 1, 0, 5, 0}, "data z przyszłości"},
        {"negative right", {2, 2026, 3, 5, 9, 0, 1, 0x100, 0x1000, 60, 1, 0, -5, 0}, "ujemne liczby"},
        {"negative time", {2, 2026, 3, 5, 9, 0, 1, 0x100, 0x1000, -60, 1, 0, 5, 0}, "ujemne liczby"},
        {"negative hints", {2, 2026, 3, 5, 9, 0, 1, 0x100, 0x1000, 60, 1, -1, 5, 0}, "ujemne liczby"},
    };
    std::vector<Game> all = KnownGames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Game> games = KnownGames();
        // The bad record is put in the middle of the known games, so a skipped record must not cut
        // off or shift the ones after it. all collects every bad record after the known games for
        // the totals at the end.
        games.insert(games.begin() + 2, c.game);
        all.push_back(c.game);
        WriteBytes(Stats(), StatBytes(games));
        ASSERT_EQ(MakePage(), 0);
        const std::string page = PageShown();
        EXPECT_NE(page.find("Pary 3 7 min 5 s 73% 1,0 67%"), std::string::npos) << page;
        EXPECT_NE(page.find("Rozegrano 5 gier"), std::string::npos);
        EXPECT_NE(page.find("pominięto 1 zapis."), std::string::npos) << page;
        ASSERT_EQ(MakeCsv(), 0);
        const std::string csv = ReadText(Csv());
        // The skipped record still gets its own spreadsheet row, making a header plus six rows,
        // with the reason in the last field.
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 7);
        EXPECT_NE(csv.find(std::string(";pominięty w raporcie: ") + c.note + "\r\n"), std::string::npos) << csv;
    }
    // All nine bad records together take the plural form for 5 and more. Cutting all back to the
    // known games plus the first three bad ones takes the form for 2 to 4.
    WriteBytes(Stats(), StatBytes(all));
    ASSERT_EQ(MakePage(), 0);
    EXPECT_NE(PageShown().find("pominięto 9 zapisów."), std::string::npos);
    all.resize(KnownGames().size() + 3);
    WriteBytes(Stats(), StatBytes(all));
    ASSERT_EQ(MakePage(), 0);
    EXPECT_NE(PageShown().find("pominięto 3 zapisy."), std::string::npos);
}

TEST_F(ReportFileTest, TheStatisticsFileIsNeverChanged) {
    // The statistics file has a 7-byte partial tail and is made read-only. Its bytes, modification
    // time and mode are compared afterwards.
    const std::vector<uint8_t> bytes = StatBytes(KnownGames(), 7);
    WriteBytes(Stats(), bytes);
    ASSERT_EQ(chmod(Stats().c_str(), 0444), 0);
    struct stat before {};
    ASSERT_EQ(stat(Stats().c_str(), &before), 0);

    EXPECT_EQ(MakePage(), 0);
    EXPECT_EQ(MakeCsv(), 0);
    // Pointing an output at the statistics file, by any name, is refused.
    EXPECT_EQ(report::WriteProgressReport(Stats(), Stats(), "", kNow, out, err), 1);
    // dir/./prgst3.stt spells the same file another way and must be refused just as the plain name
    // is.
    EXPECT_EQ(report::WriteStatCsv(Stats(), dir / "." / "prgst3.stt", kNow, out, err), 1);
    EXPECT_NE(err.str().find("to plik statystyk"), std::string::npos);

    struct stat after {};
    ASSERT_EQ(stat(Stats().c_str(), &after), 0);
    EXPECT_EQ(ReadBytes(Stats()), bytes);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST_F(ReportFileTest, AnOutputThatCannotBeWrittenIsToldAndLeavesNothingBehind) {
    WriteBytes(Stats(), StatBytes(KnownGames()));
    const fs::path nowhere = dir / "no such folder" / "raport.html";
    // The page cannot be written into a folder that does not exist. The CSV output is then pointed
    // at the test's directory itself.
    EXPECT_EQ(report::WriteProgressReport(Stats(), nowhere, "", kNow, out, err), 1);
    EXPECT_NE(err.str().find("Nie można zapisać pliku"), std::string::npos) << err.str();
    EXPECT_EQ(report::WriteStatCsv(Stats(), dir.Path(), kNow, out, err), 1);
    EXPECT_NE(err.str().find("jest folderem"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
    // Only the statistics file is left in the folder, so neither failure leaves a half-written
    // output or a temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST_F(ReportFileTest, AnOlderPageIsReplacedWhole) {
    WriteBytes(Stats(), StatBytes(KnownGames()));
    // The old page is 100000 bytes of x. Any x left after the new page is written shows it was not
    // replaced whole.
    WriteBytes(Page(), std::vector<uint8_t>(100000, 'x'));
    ASSERT_EQ(MakePage(), 0);
    const std::string html = ReadText(Page());
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(html.find("xxxx"), std::string::npos);
}

}  // namespace
}  // namespace reporttest
