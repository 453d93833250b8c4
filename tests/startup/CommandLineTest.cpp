// The command line that answers without a window: help, version, usage errors, and the report
// and spreadsheet commands as the program runs them. The last cases start the built program
// itself with no display at all, which it would need for any window.
#include "root/CommandLine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/StatFixtures.h"
#include "play/AttemptStore.h"
#include "report/ProgressReport.h"
#include "report/WordList.h"
#include "support/Paths.h"
#include "support/ProgramProcess.h"

extern char** environ;

namespace reporttest {
namespace {

namespace fs = std::filesystem;

// Code is empty when the command line leaves the program to start the game, as the game cases
// show.
struct Answer {
    std::optional<int> Code;
    std::string Out, Err;
};

// Parses and runs the arguments in this process and collects both streams; the default context
// names no program folder.
Answer Ask(const std::vector<std::string>& args, const CommandContext& context = {}) {
    std::ostringstream out, err;
    Answer a;
    a.Code = RunCommandLine(ParseCommandLine(args), out, err, context);
    a.Out = out.str();
    a.Err = err.str();
    return a;
}

// Counts newlines, so a two-line message that ends in a newline counts 2.
size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(CommandLine, HelpAndVersionPrintOnStandardOutputAndEndWithZero) {
    // A copied folder keeps everything together; an installed program reads <prefix>/share and
    // keeps the user's files in the XDG data folder.
    testsupport::TempDir temp;
    fs::create_directories(temp / "copy/Data");
    fs::create_directories(temp / "prefix/bin");
    fs::create_directories(temp / "prefix/share/mowiaki/Data");
    const std::string xdg = (temp / "xdg").string();
    // XDG_DATA_HOME is saved and pointed into the temporary folder, so the installed layout's user
    // folder is temp/xdg/mowiaki; it is restored after the loop.
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string keptXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    // The copied layout keeps program, data and user files in one folder. A program in prefix/bin
    // reads data from prefix/share/mowiaki and keeps user files in the XDG folder. Help must show
    // the paths of whichever layout ProgramDir points at.
    const struct {
        fs::path program;
        fs::path data;
        fs::path user;
    } places[] = {{temp / "copy", temp / "copy", temp / "copy"},
                  {temp / "prefix/bin", temp / "prefix/share/mowiaki", temp / "xdg/mowiaki"}};
    for (const auto& place : places)
        for (const char* option : {"--help", "-h"}) {
            CommandContext context;
            context.ProgramDir = place.program;
            const Answer a = Ask({option}, context);
            EXPECT_EQ(a.Code, 0) << option;
            EXPECT_EQ(a.Err, "");
            // Besides every option, help must name the resolved statistics file, data folder and
            // recordings folder, the default output names and the literal ~/.local/share/mowiaki.
            for (const std::string& says :
                 {std::string("--window"), std::string("--scale"), std::string("--report"), std::string("--no-open"),
                  std::string("--csv"), std::string("--version"), std::string("Raport postępów.html"),
                  (place.user / "prgst3.stt").string(), (place.data / "Data").string(),
                  (place.user / "Nagrane").string(), std::string("Raport zasobów.txt"),
                  std::string("~/.local/share/mowiaki"), std::string("--worksheet [PLIK]"), std::string("--sounds"),
                  std::string("--positions"), std::string("Karty pracy.html")})
                EXPECT_NE(a.Out.find(says), std::string::npos) << option << " " << says;
        }
    // Restores the variable to its earlier value, or removes it, so later tests see the same
    // environment; failed EXPECTs above do not skip this step.
    if (oldXdg)
        setenv("XDG_DATA_HOME", keptXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // Version needs no context and prints a single line.
    const Answer v = Ask({"--version"});
    EXPECT_EQ(v.Code, 0);
    EXPECT_EQ(v.Out, "Mowiaki 1.0\n");
    EXPECT_EQ(v.Err, "");
    // Help wins over anything else on the line, a bad option too.
    EXPECT_EQ(Ask({"--bogus", "--help"}).Code, 0);
}

// Every usage error prints exactly two lines on standard error, the message and the help hint,
// with nothing on standard output and code 2.
TEST(CommandLine, AUsageErrorIsOneLineAndTheHelpHintOnStandardErrorWithCodeTwo) {
    // An option that takes a value refuses an empty value or another option in its place. The
    // messages for --report= and --worksheet= repeat the option with its '='. A bad option after
    // --version is still an error, unlike after --help.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--bogus"}, "nieznana opcja \"--bogus\""},
        {{"-x", "--window", "800x600"}, "nieznana opcja \"-x\""},
        {{"--csv"}, "opcja --csv wymaga nazwy pliku"},
        {{"--csv="}, "opcja --csv wymaga nazwy pliku"},
        {{"--csv", "--report"}, "opcja --csv wymaga nazwy pliku"},  // an option is no file name
        {{"--csv", "--words"}, "opcja --csv wymaga nazwy pliku"},
        {{"--report="}, "opcja --report= wymaga nazwy pliku"},
        {{"--window"}, "opcja --window wymaga wartości"},
        {{"--no-open"}, "opcja --no-open działa tylko z --report lub --worksheet"},
        {{"--worksheet="}, "opcja --worksheet= wymaga nazwy pliku"},
        {{"--worksheet", "--sounds"}, "opcja --sounds wymaga listy głosek"},
        {{"--worksheet", "--positions="}, "opcja --positions wymaga listy pozycji"},
        {{"--sounds", "S"}, "opcja --sounds działa tylko z --worksheet"},
        {{"--report", "--positions=nagłos"}, "opcja --positions działa tylko z --worksheet"},
        {{"--version", "--nope"}, "nieznana opcja \"--nope\""},
        {{"--import-voice"}, "opcja --import-voice wymaga folderu"},
        {{"--import-voice", "--words"}, "opcja --import-voice wymaga folderu"},
        {{"--export-voice="}, "opcja --export-voice wymaga folderu"},
    };
    for (const auto& c : cases) {
        const Answer a = Ask(c.args);
        EXPECT_EQ(a.Code, 2) << c.says;
        EXPECT_EQ(a.Out, "");
        EXPECT_EQ(a.Err, std::string("mowiaki: ") + c.says + "\nSpróbuj: mowiaki --help\n");
        EXPECT_EQ(Lines(a.Err), 2u);
    }
}

// Arguments that are no command here pass to the game unchanged in order and spelling;
// RunCommandLine then returns no code and writes nothing.
TEST(CommandLine, TheGameStartsAsBeforeWithItsOwnArguments) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> game;
    } cases[] = {
        {{}, {}},
        {{"--window", "1024x768"}, {"--window", "1024x768"}},
        {{"--window=800x600"}, {"--window=800x600"}},
        {{"z"}, {"z"}},
        {{"Z"}, {"Z"}},
        {{"/z", "--window", "800x600"}, {"/z", "--window", "800x600"}},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.GameArgs, c.game);
        std::ostringstream out, err;
        EXPECT_EQ(RunCommandLine(line, out, err), std::nullopt);
        EXPECT_EQ(out.str() + err.str(), "");
    }
}

// Runs each test with the current folder set to work, so relative output names land there, and
// restores the first folder on destruction. startDir is declared, and so initialised, before the
// constructor body changes the folder. Open records paths instead of opening them, and the clock
// is fixed at kNow.
class ReportCommand : public ::testing::Test {
protected:
    TimeZone utc{"UTC"};
    testsupport::TempDir program;
    testsupport::TempDir work;
    std::vector<std::string> opened;
    fs::path startDir = fs::current_path();

    ReportCommand() { fs::current_path(work.Path()); }
    ~ReportCommand() override { fs::current_path(startDir); }

    CommandContext Context() {
        return {.ProgramDir = program.Path(),
                .Open = [this](const std::string& path) {
                    opened.push_back(path);
                    return true;
                },
                .NowUnixMs = [] { return kNow; }};
    }
};

TEST_F(ReportCommand, WritesThePageInTheStartFolderPrintsItsPathAndOpensIt) {
    // The statistics are read from the program folder, and the page is written into the current
    // folder under the default name.
    WriteBytes(program / "prgst3.stt", StatBytes(KnownGames()));
    const Answer a = Ask({"--report"}, Context());
    ASSERT_EQ(a.Code, 0) << a.Err;
    const fs::path page = work / report::kDefaultReportName;
    ASSERT_TRUE(fs::exists(page));
    EXPECT_EQ(a.Out, page.string() + "\n");
    EXPECT_EQ(opened, std::vector<std::string>{page.string()});
    EXPECT_NE(PageText(ReadText(page)).find("Pary 3 7 min 5 s 73% 1,0 67%"), std::string::npos);
}

// The spreadsheet's path is printed before the page's even though --csv comes last on the line;
// --no-open leaves opened empty.
TEST_F(ReportCommand, NoOpenAndANamedFileAndTheSpreadsheetInOneGo) {
    WriteBytes(program / "prgst3.stt", StatBytes(KnownGames()));
    const Answer a = Ask({"--report", "postepy.html", "--no-open", "--csv=gry.csv"}, Context());
    ASSERT_EQ(a.Code, 0) << a.Err;
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(a.Out, (work / "gry.csv").string() + "\n" + (work / "postepy.html").string() + "\n");
    EXPECT_TRUE(fs::exists(work / "postepy.html"));
    EXPECT_NE(ReadText(work / "gry.csv").find("2026-03-03 11:00:00;Nurek;3;Ć;śródgłos;300;0;0;0;tak;"), std::string::npos);
}

// Without statistics, the error names the file expected in the program folder and no page is left
// behind.
TEST_F(ReportCommand, AMissingStatisticsFileEndsWithCodeOneAndOpensNothing) {
    const Answer a = Ask({"--report"}, Context());
    EXPECT_EQ(a.Code, 1);
    EXPECT_EQ(a.Out, "");
    EXPECT_NE(a.Err.find((program / "prgst3.stt").string()), std::string::npos) << a.Err;
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(fs::exists(work / report::kDefaultReportName));
}

// Every scored attempt of the speaking game, oldest first, in the computer's time; the database
// itself is never the spreadsheet's target.
TEST_F(ReportCommand, TheAttemptsSpreadsheetHoldsEveryScoredAttemptAndNeverTheDatabase) {
    // With no attempts database, the command fails, names the database and writes no spreadsheet.
    Answer a = Ask({"--attempts-csv", "proby.csv"}, Context());
    EXPECT_EQ(a.Code, 1);
    EXPECT_NE(a.Err.find("wymowa.db"), std::string::npos) << a.Err;
    EXPECT_FALSE(fs::exists(work / "proby.csv"));
    {
        // The store lives in its own block, so it is destroyed before the command opens the same
        // database.
        AttemptStore store(program.Path());
        Attempt first{.WhenUnixMs = kNow, .Session = "g1", .Word = "szafa", .Phoneme = "SZ", .Position = "nagłos",
                      .Score = AttemptScore::Right, .Recording = "g1-1.wav"};
        // A semicolon in the word forces quotes in the spreadsheet, and an empty recording leaves
        // the last field empty.
        Attempt second{.WhenUnixMs = kNow + 61000, .Session = "g1", .Word = "kasza;", .Phoneme = "SZ",
                       .Position = "śródgłos", .Score = AttemptScore::Nearly, .Recording = {}};
        ASSERT_TRUE(store.Add(first));
        ASSERT_TRUE(store.Add(second));
    }
    a = Ask({"--attempts-csv", "proby.csv"}, Context());
    ASSERT_EQ(a.Code, 0) << a.Err;
    EXPECT_EQ(a.Out, (work / "proby.csv").string() + "\n");
    // The file starts with a byte-order mark and uses CRLF line ends and separate date and time
    // columns. The second attempt is 61000 ms after kNow, so it shows as 12:01:01 against
    // 12:00:00.
    EXPECT_EQ(ReadText(work / "proby.csv"),
              "\xEF\xBB\xBF" "data;godzina;wyraz;głoska;pozycja;poziom;ocena;nagranie\r\n"
              "2026-06-01;12:00:00;szafa;SZ;nagłos;wyraz;dobrze;g1-1.wav\r\n"
              "2026-06-01;12:01:01;\"kasza;\";SZ;śródgłos;wyraz;prawie;\r\n");
    // Naming the database itself as the spreadsheet fails with code 1 and leaves its bytes as they
    // were.
    const std::vector<uint8_t> database = ReadBytes(program / kAttemptsFile);
    a = Ask({"--attempts-csv=" + (program / kAttemptsFile).string()}, Context());
    EXPECT_EQ(a.Code, 1);
    EXPECT_EQ(ReadBytes(program / kAttemptsFile), database);
}

// When Open fails, the command still ends with 0, keeps the page and tells the user on standard
// error to open it in a browser.
TEST_F(ReportCommand, APageThatCannotBeOpenedIsStillWrittenAndSaysWhereItIs) {
    WriteBytes(program / "prgst3.stt", StatBytes({}));
    CommandContext context = Context();
    context.Open = [](const std::string&) { return false; };
    const Answer a = Ask({"--report"}, context);
    EXPECT_EQ(a.Code, 0);
    EXPECT_NE(a.Err.find("otwórz ją w przeglądarce"), std::string::npos);
    EXPECT_TRUE(fs::exists(work / report::kDefaultReportName));
}

// The worksheet from the command line: the program's folder holds no pictures here, so the cards
// carry their words only; what matters is where the page goes and what it shows.
using WorksheetCommand = ReportCommand;

// The section headings in their order; a section of more than twelve words repeats its heading on
// each of its sheets, and counts once here.
std::vector<std::string> Headings(const std::string& html) {
    // Takes the text between each <h1> and the next </h1>. Only a repeat right after the same
    // heading is dropped, so A, A, B, A gives A, B, A.
    std::vector<std::string> found;
    for (size_t at = html.find("<h1>"); at != std::string::npos; at = html.find("<h1>", at + 1)) {
        std::string heading = html.substr(at + 4, html.find("</h1>", at) - at - 4);
        if (found.empty() || found.back() != heading) found.push_back(std::move(heading));
    }
    return found;
}

// Returns file names only, sorted, so the comparison does not depend on directory order and
// catches any stray file.
std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

// Without names, the sheet covers Ś at the start of words only. It dates the page from the fixed
// clock, marks the sound's letters in each word and writes no other file.
TEST_F(WorksheetCommand, WithoutNamesItTakesTheDefaultsWritesIntoTheStartFolderAndOpensThePage) {
    const Answer a = Ask({"--worksheet"}, Context());
    ASSERT_EQ(a.Code, 0) << a.Err;
    EXPECT_EQ(a.Err, "");
    const fs::path page = work / "Karty pracy.html";
    EXPECT_EQ(a.Out, page.string() + "\n");
    EXPECT_EQ(opened, std::vector<std::string>{page.string()});
    const std::string html = ReadText(page);
    EXPECT_EQ(Headings(html), std::vector<std::string>{"Głoska Ś na początku wyrazu"});
    EXPECT_NE(PageText(html).find("· 01.06.2026"), std::string::npos);
    EXPECT_NE(html.find("<span class=\"mark\">ś</span>limak"), std::string::npos);
    EXPECT_EQ(FilesIn(work.Path()), std::vector<fs::path>{"Karty pracy.html"});
}

TEST_F(WorksheetCommand, NamedFileSoundsAndPositionsAndNoOpen) {
    // Sounds and positions match regardless of case. Headings follow the program's order of
    // positions, not the order given, and a pair with no words is named in the page instead of
    // getting a section.
    const Answer a = Ask({"--worksheet=karty.html", "--sounds", "sz,Ż", "--positions=Wygłos,śródgłos", "--no-open"}, Context());
    ASSERT_EQ(a.Code, 0) << a.Err;
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(a.Out, (work / "karty.html").string() + "\n");
    const std::string html = ReadText(work / "karty.html");
    EXPECT_EQ(Headings(html), (std::vector<std::string>{"Głoska SZ w środku wyrazu", "Głoska SZ na końcu wyrazu",
                                                        "Głoska Ż w środku wyrazu"}));
    EXPECT_NE(PageText(html).find("Bez kart, bo program nie ma takich wyrazów: Ż na końcu wyrazu."), std::string::npos);
}

TEST_F(WorksheetCommand, BadNamesBadPlacesAndNoWordsEndWithAMessageAndKeepEverything) {
    // The statistics file is written so the test can show that no case touches it; plik.txt makes
    // a path that runs through a file.
    const std::vector<uint8_t> stats = StatBytes(KnownGames());
    WriteBytes(program / "prgst3.stt", stats);
    WriteBytes(work / "plik.txt", {'x'});
    // The program/./prgst3.stt spelling reaches the statistics file by another path and is still
    // refused. Only the last case writes a page, and because the cases run in order the earlier
    // ones still find none.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
        bool written;
    } cases[] = {
        {{"--worksheet", "--sounds", "Q"}, 2, "mowiaki: nieznana głoska \"Q\"; do wyboru: S, Z, C, DZ, SZ, Ż, CZ, DŻ, Ś, Ź, Ć, DŹ\n", false},
        {{"--worksheet", "--positions", "koniec"}, 2, "mowiaki: nieznana pozycja \"koniec\"; do wyboru: nagłos, śródgłos, wygłos\n", false},
        {{"--worksheet", (program / "." / "prgst3.stt").string()}, 1, "to plik statystyk; nie zostanie nadpisany.", false},
        {{"--worksheet", "plik.txt/karty.html"}, 1, "mowiaki: Nie można zapisać pliku \"plik.txt/karty.html\"", false},
        {{"--worksheet", "brak/karty.html"}, 1, "mowiaki: Nie można zapisać pliku \"brak/karty.html\"", false},
        {{"--worksheet", "--sounds", "z,DZ", "--positions", "wygłos"}, 1,
         "mowiaki: program nie ma wyrazów dla wybranych głosek i pozycji; strona mówi o tym.\n", true},
    };
    // Each of these errors is a single line on standard error with no help hint; opened is cleared
    // per case so only that case's opening counts.
    for (const auto& c : cases) {
        opened.clear();
        const Answer a = Ask(c.args, Context());
        EXPECT_EQ(a.Code, c.code) << c.says;
        EXPECT_NE(a.Err.find(c.says), std::string::npos) << a.Err;
        EXPECT_EQ(Lines(a.Err), 1u) << a.Err;
        EXPECT_EQ(fs::exists(work / "Karty pracy.html"), c.written) << c.says;
        EXPECT_EQ(opened.size(), c.written ? 1u : 0u) << c.says;
    }
    // After all cases, the statistics are unchanged and the start folder holds only the last
    // case's page and plik.txt.
    EXPECT_EQ(ReadBytes(program / "prgst3.stt"), stats);
    EXPECT_EQ(FilesIn(work.Path()), (std::vector<fs::path>{"Karty pracy.html", "plik.txt"}));
    EXPECT_NE(PageText(ReadText(work / "Karty pracy.html")).find("Program nie ma wyrazów z wybranymi głoskami"),
              std::string::npos);
}

// The built program started without any display: whatever tried to open a window would fail.
using testsupport::ChildResult;
using testsupport::RunProgram;

// Runs the built program as a separate process with no display, so any option that tried to open a
// window would fail here.
TEST(RealProgramCommandLine, AnswersWithoutADisplay) {
    if (!fs::exists(testsupport::BuildDir() / "mowiaki")) GTEST_SKIP() << "the program is not built";
    testsupport::TempDir dir;
    const ChildResult help = RunProgram({"--help"}, dir.Path());
    EXPECT_EQ(help.Code, 0) << help.Err;
    EXPECT_NE(help.Out.find("--report"), std::string::npos);
    const ChildResult version = RunProgram({"--version"}, dir.Path());
    EXPECT_EQ(version.Code, 0);
    EXPECT_EQ(version.Out, "Mowiaki 1.0\n");
    const ChildResult bad = RunProgram({"--frobnicate"}, dir.Path());
    EXPECT_EQ(bad.Code, 2);
    EXPECT_EQ(bad.Out, "");
    EXPECT_EQ(bad.Err, "mowiaki: nieznana opcja \"--frobnicate\"\nSpróbuj: mowiaki --help\n");
    // The word list: a header, then one line per word and position, the same as the table.
    const ChildResult words = RunProgram({"--words"}, dir.Path());
    EXPECT_EQ(words.Code, 0) << words.Err;
    // The printed list must equal what WriteWordList writes in this process and must start with
    // the tab-separated header.
    std::ostringstream expected;
    report::WriteWordList(expected);
    EXPECT_EQ(words.Out, expected.str());
    EXPECT_TRUE(words.Out.starts_with("klucz\tsłowo\tgłoska\tpozycja\tlitery\tgłos\nsamochod\tsamochód\tS\tnagłos\t"));
    // The worksheet needs no display either.
    const ChildResult sheet = RunProgram({"--worksheet", (dir / "karty.html").string(), "--sounds=c", "--no-open"}, dir.Path());
    EXPECT_EQ(sheet.Code, 0) << sheet.Err;
    EXPECT_EQ(sheet.Out, (dir / "karty.html").string() + "\n");
    EXPECT_NE(ReadText(dir / "karty.html").find("<h1>Głoska C na początku wyrazu</h1>"), std::string::npos);
    // One unknown sound rejects the whole list with code 2, even after a known one.
    const ChildResult unknown = RunProgram({"--worksheet", "--sounds", "ś,Ą", "--no-open"}, dir.Path());
    EXPECT_EQ(unknown.Code, 2);
    EXPECT_EQ(unknown.Err, "mowiaki: nieznana głoska \"Ą\"; do wyboru: S, Z, C, DZ, SZ, Ż, CZ, DŻ, Ś, Ź, Ć, DŹ\n");
    // And without the options it does need the display it lacks here.
    EXPECT_NE(RunProgram({"--window", "800x600"}, dir.Path()).Code, 0);
}

// Sixty megabytes of statistics, about 1.4 million games: the spreadsheet and the report read the
// file a block at a time and write the spreadsheet a piece at a time, so the memory they take
// does not grow with the file (it was several times the file's size).
TEST(RealProgramCommandLine, ABigStatisticsFileTakesLittleMemory) {
    // Copies the program into a writable folder and makes it executable, so it reads the
    // statistics placed beside it.
    if (!fs::exists(testsupport::BuildDir() / "mowiaki")) GTEST_SKIP() << "the program is not built";
    testsupport::TempDir dir;
    // A copy of the program in a writable folder of its own keeps its statistics beside it.
    const fs::path userDir = dir / "program";
    fs::create_directories(userDir);
    fs::copy_file(testsupport::BuildDir() / "mowiaki", userDir / "mowiaki");
    fs::permissions(userDir / "mowiaki", fs::perms::owner_exec, fs::perm_options::add);
    // The first 20 bytes of a one-game file serve as the header and the rest as one record; 140
    // blocks of 10000 records give 1.4 million games.
    const std::vector<uint8_t> one = StatBytes({KnownGames().front()});
    const std::vector<uint8_t> record(one.begin() + 20, one.end());
    {
        std::ofstream out(userDir / "prgst3.stt", std::ios::binary);
        out.write(reinterpret_cast<const char*>(one.data()), 20);
        std::vector<uint8_t> block;
        for (int i = 0; i < 10000; ++i) block.insert(block.end(), record.begin(), record.end());
        for (int i = 0; i < 140; ++i) out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    }
    // The sanitizer's quarantine of freed memory would count as the program's own.
    const std::string asan = "detect_leaks=1:quarantine_size_mb=1";
    const ChildResult csv = RunProgram({"--csv", (dir / "gry.csv").string()}, dir.Path(), userDir / "mowiaki", asan);
    EXPECT_EQ(csv.Code, 0) << csv.Err;
    std::error_code ec;
    EXPECT_GT(fs::file_size(dir / "gry.csv", ec), 60u * 1000 * 1000);
    // PeakKb is in kilobytes, so 100 * 1024 caps the peak at 100 MiB while the file is over 60 MB.
    EXPECT_LT(csv.PeakKb, 100 * 1024) << "kB at the peak";
    const ChildResult page =
        RunProgram({"--report", (dir / "raport.html").string(), "--no-open"}, dir.Path(), userDir / "mowiaki", asan);
    EXPECT_EQ(page.Code, 0) << page.Err;
    EXPECT_LT(page.PeakKb, 100 * 1024) << "kB at the peak";
}

}  // namespace
}  // namespace reporttest
