/*
 * Tests the resource report, which checks that each word of CSlowa has its large and small picture
 * under the program folder. It writes a list of the missing ones into the start folder and states
 * the outcome in one message box. WriteWordFiles creates those files, leaving out chosen words,
 * and ReportBytes reads the report back raw.
 */
#include "app/ResourceReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "content/CSlowa.h"
#include "content/WordPictures.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace {

const char* const kCaption = "Mowiaki- Raport zasobów";
const char* const kReport = "Raport zasobów.txt";

class ResourceReportTest : public ::testing::Test {
protected:
    // Every picture file of every word except those of the names given.
    void WriteWordFiles(const std::set<std::string>& without = {}) {
        const CSlowa slowa;
        for (int i = 0; i < slowa.EntryCount(); ++i) {
            const std::string name = slowa.Entry(i).name;
            if (without.count(name)) continue;
            for (const std::string& path : {WordPicturePath(name), SmallWordPicturePath(name)}) {
                std::filesystem::create_directories((program / path).parent_path());
                // One byte per file, since these tests need each file only to exist.
                std::ofstream(program / path) << "x";
            }
        }
    }

    std::string ReportBytes() const {
        std::ifstream in(start / kReport, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testsupport::HeadlessApp app;
    testsupport::TempDir program;
    testsupport::TempDir start;
};

TEST_F(ResourceReportTest, AllPresentWritesNoFile) {
    WriteWordFiles();
    RunResourceReport(program.Path(), start.Path());
    ASSERT_EQ(app.MessageBoxes().size(), 1u);
    EXPECT_EQ(app.MessageBoxes()[0].Text, "Wszystkie zasoby słów istnieją.");
    EXPECT_EQ(app.MessageBoxes()[0].Caption, kCaption);
    EXPECT_EQ(app.MessageBoxes()[0].Icon, plat::MessageBoxIcon::Information);
    // When nothing is missing the start folder stays empty: no report is written at all.
    EXPECT_TRUE(std::filesystem::is_empty(start.Path()));
}

TEST_F(ResourceReportTest, MissingFilesAreListedInWindows1250WithCrLf) {
    WriteWordFiles({"sanki", "swieca"});
    RunResourceReport(program.Path(), start.Path());

    // "ó" is 0xF3 and "ł" 0xB3 in Windows-1250.
    const std::string expected =
        "Raport Zasob\xF3w\r\n\r\nZasoby s\xB3\xF3w, kt\xF3rych brakuje:\r\n"
        "Data/exio400j/sanki.xji\r\nData/exio200b/sanki.xbi\r\n"
        "Data/exio400j/swieca.xji\r\nData/exio200b/swieca.xbi\r\n";
    // The report is Windows-1250 text with CRLF line ends: a heading, a blank line, an intro line,
    // then each missing word's large picture followed by its small one.
    EXPECT_EQ(ReportBytes(), expected);
    // The report goes to the start folder, never the program folder.
    EXPECT_FALSE(std::filesystem::exists(program / kReport));

    ASSERT_EQ(app.MessageBoxes().size(), 1u);
    EXPECT_EQ(app.MessageBoxes()[0].Text,
              "Brak niektórych plików!\n\nRaport zapisano w pliku \"Raport zasobów.txt\"");
    EXPECT_EQ(app.MessageBoxes()[0].Caption, kCaption);
    EXPECT_EQ(app.MessageBoxes()[0].Icon, plat::MessageBoxIcon::Warning);
}

TEST_F(ResourceReportTest, AnOldReportIsReplaced) {
    std::ofstream(start / kReport) << std::string(5000, 'o');
    // With no files at all every word is missing, so the report lists swieca among them.
    RunResourceReport(program.Path(), start.Path());  // nothing at all in the program folder
    const std::string bytes = ReportBytes();
    EXPECT_EQ(bytes.rfind("Raport Zasob", 0), 0u);
    EXPECT_NE(bytes.find("Data/exio200b/swieca.xbi\r\n"), std::string::npos);
    // The old file held 5000 'o's, and no run of eleven 'o's may remain, so none of the old text
    // survives past the new report.
    EXPECT_EQ(bytes.find('o' + std::string(10, 'o')), std::string::npos);
    // The start folder holds exactly one entry, so no temporary or backup file is left beside the
    // report.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(start.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ResourceReportTest, AFailedSaveSaysSo) {
    WriteWordFiles({"sum"});
    // A start folder that does not exist makes the save fail, which is reported in an error box.
    RunResourceReport(program.Path(), start / "no such folder");
    ASSERT_EQ(app.MessageBoxes().size(), 1u);
    EXPECT_EQ(app.MessageBoxes()[0].Text, "Błąd podczas zapisu do pliku \"Raport zasobów.txt\"!");
    EXPECT_EQ(app.MessageBoxes()[0].Icon, plat::MessageBoxIcon::Error);
}

}  // namespace
