// The progress report and a worksheet rendered by a real browser (headless chromium): the pages,
// their pictures and the printed worksheet stay in <build>/screenshots/ for a person to look at.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "support/StatFixtures.h"
#include "play/AttemptStore.h"
#include "report/ProgressReport.h"
#include "report/Worksheet.h"
#include "content/Maski.h"
#include "content/WordTable.h"
#include "support/Paths.h"

extern char** environ;

namespace reporttest {
namespace {

int WordsIn(int phoneme, int position) {
    int n = 0;
    for (const WordSource& w : WordTable()) n += (w.Flags & phoneme) && (w.Flags & position);
    return n;
}

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kChromium = "/usr/bin/chromium";

// Four weeks of all four games with a child slowly getting better, and one record out of range.
std::vector<Game> FourWeeks() {
    std::vector<Game> games;
    const uint16_t sounds[] = {GL_SS, GL_ZZZ, GL_CC, GL_DZZZ};
    for (int day = 1; day <= 28; ++day) {
        if (day % 7 == 0) continue;  // a day off every week
        for (int id = 1; id <= 4; ++id) {
            const int count = 1 + (day + id) % 3;
            for (int k = 0; k < count; ++k) {
                const int right = 4 + day / 3 + (id + k) % 3;
                const int wrong = std::max(0, 9 - day / 3 - (day + id + k) % 4);
                games.push_back({id, 2026, 4, static_cast<uint16_t>(day), static_cast<uint16_t>(9 + k), 15,
                                 static_cast<int16_t>(1 + k % 3), sounds[(day + k) % 4],
                                 static_cast<uint16_t>(0x1000 << ((id + k) % 3)), 60 + 17 * day + 5 * k,
                                 static_cast<uint16_t>((day + k) % 4 != 0), (day + k) % 3, right, wrong});
            }
        }
    }
    games.push_back({2, 1999, 1, 1, 9, 0, 1, GL_SS, POS_NAGLOS, 60, 1, 0, 1, 1});
    return games;
}

// Waits for the child up to the limit; kills it after that. The exit code, or -1.
int WaitFor(pid_t pid, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(100ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// Chromium headless with a new empty profile in the folder; its output goes to chromium.log there.
int RunChromium(const fs::path& folder, const std::vector<std::string>& extra) {
    static int runs = 0;
    const fs::path profile = folder / ("profile" + std::to_string(++runs));
    fs::create_directories(profile);
    std::vector<std::string> args = {kChromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                                     "--no-first-run", "--disable-background-networking", "--disable-component-update",
                                     "--disable-sync", "--hide-scrollbars", "--user-data-dir=" + profile.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore = {"HOME=" + folder.string(), "TZ=UTC", "LANG=C.UTF-8"};
    std::vector<char*> env;
    for (std::string& e : envStore) env.push_back(e.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (folder / "chromium.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, kChromium, &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? WaitFor(pid, 90s) : -1;
}

// The speaking game's attempts beside the statistics: SZ at the start of a word said better game
// by game until the last 20 attempts hold 80 % "dobrze", S inside words still uncertain.
void WriteFourWeeksOfAttempts(const fs::path& folder) {
    AttemptStore store(folder);
    const char* games[] = {"WWNRWNRRWN", "NRWRRNRWRR", "RRNRRRWRRR", "RRRRNRRRRR", "RRRRRRRRRR", "RRRRRRNRRR"};
    for (int g = 0; g < 6; ++g) {
        const int64_t start = kNow - (27 - 5 * g) * int64_t{86400000};
        for (int i = 0; i < 10; ++i) {
            const char score = games[g][i];
            Attempt a{.WhenUnixMs = start + i * 20000, .Session = "g" + std::to_string(g), .Word = "szafa",
                      .Phoneme = i % 3 == 2 ? "S" : "SZ", .Position = i % 3 == 2 ? "śródgłos" : "nagłos",
                      .Score = score == 'R' ? AttemptScore::Right : score == 'N' ? AttemptScore::Nearly : AttemptScore::Wrong,
                      .Recording = {}};
            ASSERT_TRUE(store.Add(a));
        }
    }
}

uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// A printed page comes out on A4 (595 x 842 points).
void ExpectA4Pdf(const std::string& printed) {
    EXPECT_EQ(printed.rfind("%PDF", 0), 0u);
    const size_t box = printed.find("/MediaBox [0 0 ");
    ASSERT_NE(box, std::string::npos);
    std::istringstream sizes(printed.substr(box + 15, 40));
    double width = 0, height = 0;
    sizes >> width >> height;
    EXPECT_NEAR(width, 595, 1);
    EXPECT_NEAR(height, 842, 1);
}

// The count of the document's page tree, or -1.
int PdfPageCount(const std::string& printed) {
    const size_t pages = printed.find("/Type /Pages");
    if (pages == std::string::npos) return -1;
    const size_t count = printed.find("/Count ", pages);
    return count == std::string::npos ? -1 : std::atoi(printed.c_str() + count + 7);
}

// How far, in CSS pixels, the widest table of the page reaches past the column it stands in, laid
// out by Chromium in a window of the given width; -1000 when it could not be measured. The page
// forbids scripts, so a copy without that rule gets a script that measures the finished layout and
// writes the result into the page, which --dump-dom then prints: nothing waits for time to pass.
constexpr int kUnmeasured = -1000;

int TableOverflow(const fs::path& folder, const std::string& html, int width) {
    std::string probe = html;
    const size_t rule = probe.find("<meta http-equiv=\"Content-Security-Policy\"");
    if (rule != std::string::npos) probe.erase(rule, probe.find('>', rule) + 1 - rule);
    const size_t end = probe.rfind("</body>");
    if (end == std::string::npos) return kUnmeasured;
    probe.insert(end, R"(<script>
let worst = document.documentElement.scrollWidth - document.documentElement.clientWidth;
for (const t of document.querySelectorAll('table'))
  worst = Math.max(worst, Math.round(t.getBoundingClientRect().right - t.parentElement.getBoundingClientRect().right));
document.body.insertAdjacentHTML('beforeend', '<p>past the ' + 'column: ' + worst + '</p>');
</script>)");
    const fs::path file = folder / "probe.html";
    WriteBytes(file, probe);
    fs::remove(folder / "chromium.log");
    const std::vector<std::string> args = {"--dump-dom", "--window-size=" + std::to_string(width) + ",900",
                                           "file://" + file.string()};
    if (RunChromium(folder, args) != 0) return kUnmeasured;
    const std::string dom = ReadText(folder / "chromium.log");
    const std::string result = "<p>past the column: ";  // not in the script itself
    const size_t at = dom.find(result);
    return at == std::string::npos ? kUnmeasured : std::atoi(dom.c_str() + at + result.size());
}

TEST(ReportInBrowser, ChromiumRendersThePageWithItsCharts) {
    if (access(kChromium, X_OK) != 0) GTEST_SKIP() << "chromium is not installed: run scripts/setup";
    TimeZone utc("UTC");
    testsupport::TempDir temp;
    WriteBytes(temp / "prgst3.stt", StatBytes(FourWeeks()));
    WriteFourWeeksOfAttempts(temp.Path());
    const fs::path folder = testsupport::BuildDir() / "screenshots";
    fs::create_directories(folder);
    const fs::path page = folder / "progress-report.html", shot = folder / "progress-report.png";
    fs::remove(shot);
    std::ostringstream out, err;
    ASSERT_EQ(report::WriteProgressReport(temp / "prgst3.stt", page, "Zuzanna Żak", kNow, out, err), 0) << err.str();

    const std::string shown = "file://" + page.string();
    ASSERT_EQ(RunChromium(temp.Path(), {"--screenshot=" + shot.string(), "--window-size=1200,2000", shown}), 0)
        << ReadText(temp / "chromium.log");

    // A PNG of the window's size; a page of charts and tables is far from one blank colour, which
    // would pack into a few kilobytes.
    const std::vector<uint8_t> png = ReadBytes(shot);
    ASSERT_GT(png.size(), 24u) << ReadText(temp / "chromium.log");
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(Be32(png, 16), 1200u);
    EXPECT_EQ(Be32(png, 20), 2000u);
    EXPECT_GT(png.size(), 60000u);

    // Printed, it comes out on A4 pages.
    const fs::path pdf = folder / "progress-report.pdf";
    fs::remove(pdf);
    ASSERT_EQ(RunChromium(temp.Path(), {"--print-to-pdf=" + pdf.string(), "--no-pdf-header-footer", shown}), 0)
        << ReadText(temp / "chromium.log");
    ExpectA4Pdf(ReadText(pdf));
}

// Every table, the ten columns of the latest games too, keeps within the page: on a screen 1024
// pixels wide and in print on A4, whose 14 mm margins leave 182 mm (687.9 CSS pixels) of width.
// Chromium lays a printed page out as the screen at that width as long as no rule is for print
// alone, and it would shrink a whole printed page to fit a table that is too wide.
TEST(ReportInBrowser, EveryTableFitsTheScreenAndThePrintedPage) {
    if (access(kChromium, X_OK) != 0) GTEST_SKIP() << "chromium is not installed: run scripts/setup";
    TimeZone utc("UTC");
    testsupport::TempDir temp;
    // The latest game practised every sound in every position: the longest cells the table has.
    std::vector<Game> games = FourWeeks();
    games.push_back({3, 2026, 4, 28, 20, 0, 3, GL_ALL, POS_ALL, 4000, 1, 12, 130, 25});
    WriteBytes(temp / "prgst3.stt", StatBytes(games));
    WriteFourWeeksOfAttempts(temp.Path());
    const fs::path page = temp / "raport.html";
    std::ostringstream out, err;
    ASSERT_EQ(report::WriteProgressReport(temp / "prgst3.stt", page, "Zuzanna Żak", kNow, out, err), 0) << err.str();
    const std::string html = ReadText(page);
    ASSERT_NE(html.find("nagłos, śródgłos, wygłos"), std::string::npos);

    ASSERT_EQ(html.find("@media print"), std::string::npos);
    for (const int width : {1024, 687}) {
        const int overflow = TableOverflow(temp.Path(), html, width);
        ASSERT_NE(overflow, kUnmeasured) << width << "\n" << ReadText(temp / "chromium.log");
        EXPECT_LE(overflow, 0) << width;
    }
}

TEST(WorksheetInBrowser, ChromiumShowsTheCardsAndPrintsEachSectionOnAnA4PageOfItsOwn) {
    if (access(kChromium, X_OK) != 0) GTEST_SKIP() << "chromium is not installed: run scripts/setup";
    testsupport::TempDir temp;
    const fs::path folder = testsupport::BuildDir() / "screenshots";
    fs::create_directories(folder);
    const fs::path page = folder / "worksheet.html", shot = folder / "worksheet.png", pdf = folder / "worksheet.pdf";
    fs::remove(shot);
    fs::remove(pdf);
    // Each sound gets sheets of its own, twelve cards a sheet.
    report::WorksheetRequest request;
    request.Phonemes = GL_S | GL_SZ;
    request.Positions = POS_NAGLOS;
    request.DataDir = testsupport::GameDir();  // the built game's pictures, when the pack is built
    request.StatFile = temp / "prgst3.stt";
    request.NowUnixMs = kNow;
    const report::WorksheetOutcome outcome = report::WriteWorksheet(request, page);
    ASSERT_TRUE(outcome.Written) << outcome.Error;
    const int s = WordsIn(GL_S, POS_NAGLOS), sz = WordsIn(GL_SZ, POS_NAGLOS);
    ASSERT_EQ(outcome.Cards, s + sz);

    const std::string shown = "file://" + page.string();
    ASSERT_EQ(RunChromium(temp.Path(), {"--screenshot=" + shot.string(), "--window-size=900,1300", shown}), 0)
        << ReadText(temp / "chromium.log");
    const std::vector<uint8_t> png = ReadBytes(shot);
    ASSERT_GT(png.size(), 24u) << ReadText(temp / "chromium.log");
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(Be32(png, 16), 900u);
    EXPECT_EQ(Be32(png, 20), 1300u);
    EXPECT_GT(png.size(), 40000u);

    ASSERT_EQ(RunChromium(temp.Path(), {"--print-to-pdf=" + pdf.string(), "--no-pdf-header-footer", shown}), 0)
        << ReadText(temp / "chromium.log");
    const std::string printed = ReadText(pdf);
    ExpectA4Pdf(printed);
    EXPECT_EQ(PdfPageCount(printed), (s + 11) / 12 + (sz + 11) / 12);
}

}  // namespace
}  // namespace reporttest
