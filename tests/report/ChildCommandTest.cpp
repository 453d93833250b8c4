// The report and the spreadsheet of one child: --child names whose statistics file is read,
// without it the child of the last run is reported, and before any child the program's own file.
#include <gtest/gtest.h>

#include <sstream>

#include "support/StatFixtures.h"
#include "play/ChildProfiles.h"
#include "root/CommandLine.h"
#include "support/Paths.h"

namespace reporttest {
namespace {

namespace fs = std::filesystem;

struct Answer {
    std::optional<int> Code;
    std::string Out, Err;
};

class ChildCommand : public ::testing::Test {
protected:
    TimeZone utc{"UTC"};
    testsupport::TempDir program;  // a copied program folder: the user's files lie in it
    testsupport::TempDir work;

    Answer Ask(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        Answer a;
        a.Code = RunCommandLine(ParseCommandLine(args), out, err,
                                {.ProgramDir = program.Path(), .Open = [](const std::string&) { return true; },
                                 .NowUnixMs = [] { return kNow; }});
        a.Out = out.str();
        a.Err = err.str();
        return a;
    }
    // The rows of the spreadsheet, without its heading.
    size_t CsvRows(const fs::path& file) {
        const std::string text = ReadText(file);
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) - 1;
    }
};

TEST_F(ChildCommand, EachChildsSpreadsheetListsOnlyItsGames) {
    const std::vector<Game> known = KnownGames();
    WriteBytes(program / "prgst3.stt", StatBytes({known[0]}));  // the games from before the children
    ChildProfiles profiles(program.Path());
    const auto ala = profiles.Add("Ala", nullptr);
    const auto ola = profiles.Add("Ola", nullptr);
    ASSERT_TRUE(ala && ola);
    WriteBytes(ala->Folder / "prgst3.stt", StatBytes({known[1], known[2]}));
    WriteBytes(ola->Folder / "prgst3.stt", StatBytes({known[3], known[4], known[0], known[1]}));

    const fs::path csv = work / "gry.csv";
    // Before any session of a child the program's own file is the one read.
    ASSERT_EQ(Ask({"--csv", csv.string()}).Code, 0);
    EXPECT_EQ(CsvRows(csv), 1u);
    ASSERT_EQ(Ask({"--csv", csv.string(), "--child", "Ala"}).Code, 0);
    EXPECT_EQ(CsvRows(csv), 2u);
    ASSERT_EQ(Ask({"--child=Ola", "--csv", csv.string()}).Code, 0);
    EXPECT_EQ(CsvRows(csv), 4u);
    // Without --child: the child of the last run.
    ASSERT_TRUE(profiles.SetLastChild(*ala));
    ASSERT_EQ(Ask({"--csv", csv.string()}).Code, 0);
    EXPECT_EQ(CsvRows(csv), 2u);
    const fs::path page = work / "raport.html";
    ASSERT_EQ(Ask({"--report", page.string(), "--no-open", "--child", "Ola"}).Code, 0);
    EXPECT_NE(PageText(ReadText(page)).find("Nurek"), std::string::npos);
}

TEST_F(ChildCommand, AnUnknownOrBadChildEndsWithAMessageAndWritesNothing) {
    const fs::path csv = work / "gry.csv";
    const Answer unknown = Ask({"--csv", csv.string(), "--child", "Nikt"});
    EXPECT_EQ(unknown.Code, 1);
    EXPECT_NE(unknown.Err.find("Nikt"), std::string::npos);
    EXPECT_FALSE(fs::exists(csv));
    EXPECT_FALSE(fs::exists(program / kChildrenFolder));  // a report never adds a child
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--child"},
                                                  {"--child", std::string(41, 'x')},
                                                  {"--child", "--kiosk"},
                                                  {"--child=", "--csv", csv.string()}}) {
        const Answer bad = Ask(args);
        EXPECT_EQ(bad.Code, 2) << args.size();
        EXPECT_NE(bad.Err.find("--child"), std::string::npos);
    }
    // The game gets the child and the mode, as the options of its start.
    const CommandLine line = ParseCommandLine({"--child", "Ala", "--kiosk", "--window", "800x600"});
    EXPECT_EQ(line.GameArgs, (std::vector<std::string>{"--child", "Ala", "--kiosk", "--window", "800x600"}));
}


// Printed reports of two children must not be mixed up: the child's name heads the page, its title
// and every printed page, as text whatever the name holds; the footnote names the file, not the
// path. Without a child the page is simply the program's report.
TEST_F(ChildCommand, TheReportNamesItsChildAsTextAndTheFileByItsName) {
    const std::vector<Game> known = KnownGames();
    ChildProfiles profiles(program.Path());
    const std::string name = "Ola <b>\"Zoja\"</b> & Ł\\'";
    const auto child = profiles.Add(name, nullptr);
    ASSERT_TRUE(child);
    WriteBytes(child->Folder / "prgst3.stt", StatBytes(known));
    WriteBytes(program / "prgst3.stt", StatBytes(known));
    const fs::path page = work / "raport.html";

    ASSERT_EQ(Ask({"--report", page.string(), "--no-open", "--child", name}).Code, 0);
    const std::string html = ReadText(page);
    const std::string inHtml = "Raport postępów: Ola &lt;b&gt;&quot;Zoja&quot;&lt;/b&gt; &amp; Ł\\&#39;";
    EXPECT_NE(html.find("<title>" + inHtml + " – Mowiaki</title>"), std::string::npos) << html;
    EXPECT_NE(html.find("<h1>" + inHtml + "</h1>"), std::string::npos);
    // The printed pages' header: a CSS string that neither ends early nor closes the style.
    EXPECT_NE(html.find("@top-left { content: \"Raport postępów: Ola \\3c b\\3e \\22 Zoja\\22 \\3c /b\\3e  \\26  Ł\\5c '\""),
              std::string::npos) << html;
    EXPECT_EQ(html.find(name), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    const std::string shown = PageText(html);
    EXPECT_NE(shown.find("Dane z pliku statystyk prgst3.stt."), std::string::npos) << shown;
    EXPECT_EQ(shown.find(program.Path().string()), std::string::npos);

    // The child of the last run, when none is named.
    ASSERT_TRUE(profiles.SetLastChild(*child));
    ASSERT_EQ(Ask({"--report", page.string(), "--no-open"}).Code, 0);
    EXPECT_NE(ReadText(page).find("<h1>" + inHtml + "</h1>"), std::string::npos);

    // Before any child: the user folder's own file, and a title without a name.
    fs::remove_all(program / kChildrenFolder);
    fs::remove(program / kProgramSettingsFile);
    ASSERT_EQ(Ask({"--report", page.string(), "--no-open"}).Code, 0);
    const std::string plain = ReadText(page);
    EXPECT_NE(plain.find("<title>Raport postępów – Mowiaki</title>"), std::string::npos) << plain;
    EXPECT_NE(plain.find("<h1>Raport postępów</h1>"), std::string::npos);
    EXPECT_NE(plain.find("@top-left { content: \"Raport postępów\";"), std::string::npos);
}

}  // namespace
}  // namespace reporttest
