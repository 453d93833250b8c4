// The catalogue's ini text, its dates and the rules for what a catalogue may name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menu/RecordingsPanel.h"
#include "recording/CNagData.h"
#include "recording/IniText.h"
#include "recording/ShortDate.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

TEST(IniText, ReadsSectionsAndKeysWithoutCaseThroughJunk) {
    // One text packs every kind of damage the parser must step over: a line before any section, a
    // line without '=', a 100000-character line, a comment, a repeated key in another case, a
    // repeated section in upper case, a header missing its ']' and an empty key.
    const std::string text = std::string("junk before any section\n[Nagranie0]\r\n  Plik = Nagranie0  \r\nno equals sign\r\n") +
                             std::string(100000, 'x') + "\r\n; comment=1\r\nNazwa=Zo\xBF" "a\r\nnazwa=second\r\n"
                             "[NAGRANIE0]\r\nData=ignored\r\n[Nagranie1\r\n[Nagranie1]\nData=01.01.2000\n=no key\n";
    const CIniText ini = CIniText::Parse(text);
    // Section and key lookups ignore case.
    EXPECT_TRUE(ini.HasSection("nagranie0"));
    EXPECT_EQ(ini.Read("NAGRANIE0", "plik"), "Nagranie0");
    EXPECT_EQ(ini.Read("Nagranie0", "NAZWA"), "Zoża");  // Windows-1250 in, UTF-8 out; the first key counts
    EXPECT_EQ(ini.Read("Nagranie0", "Data", "none"), "ignored");  // a repeated section adds what the first lacks
    EXPECT_EQ(ini.Read("Nagranie1", "Data"), "01.01.2000");
    EXPECT_FALSE(ini.HasSection("Nagranie2"));
    // The junk line before any section, the line without '=', the long line, the repeated key,
    // both repeated sections, the header without its bracket and the empty key.
    EXPECT_EQ(ini.Mended(), 8);
    // A missing section returns the default that was passed in.
    EXPECT_EQ(ini.Read("Nagranie2", "Plik", "d"), "d");
}

TEST(IniText, WritesWindows1250WithCrLfAndKeepsValuesOnOneLine) {
    CIniText ini;
    // Writing an existing key replaces its value where it stands, ignoring case. Plik therefore
    // keeps its first position, its first spelling and its section's first spelling while taking
    // the last value written.
    ini.Write("Nagranie0", "Plik", "");
    ini.Write("Nagranie0", "Nazwa", "Łucja\r\n[Nagranie1]\nPlik=../x");
    ini.Write("nagranie0", "PLIK", "Nagranie0");
    // Each CR and LF in a value becomes one space, so the injected header stays inside Nazwa.
    // Every line ends with CRLF and every section with a blank line.
    EXPECT_EQ(ini.Serialize(), "[Nagranie0]\r\nPlik=Nagranie0\r\nNazwa=\xA3ucja  [Nagranie1] Plik=../x\r\n\r\n");
    const CIniText back = CIniText::Parse(ini.Serialize());
    EXPECT_EQ(back.Read("Nagranie0", "Nazwa"), "Łucja  [Nagranie1] Plik=../x");
    // Reading the output back shows that no second section was created.
    EXPECT_FALSE(back.HasSection("Nagranie1"));
}

TEST(IniText, SaveReplacesTheFileWholeOrNotAtAll) {
    testsupport::TempDir dir;
    const std::string path = (dir / "record.xtr").string();
    CIniText ini;
    ini.Write("A", "k", "1");
    // The second save replaces the first completely and leaves no .tmp file behind. Both Save and
    // Load fail for a path in a missing folder.
    ASSERT_TRUE(ini.Save(path));
    ini.Write("A", "k", "2");
    ASSERT_TRUE(ini.Save(path));
    CIniText read;
    ASSERT_TRUE(read.Load(path));
    EXPECT_EQ(read.Read("A", "k"), "2");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_FALSE(ini.Save((dir / "missing/record.xtr").string()));
    EXPECT_FALSE(read.Load((dir / "missing/record.xtr").string()));
}

TEST(ShortDate, ParsesOnlyRealDatesInTheShortForm) {
    // Parse returns a day count, or 0 for anything that is not a real date in
    // day.month.four-digit-year form. One-digit days and months are accepted and surrounding
    // spaces are trimmed, but trailing text, other separators, two- or five-digit years, day or
    // month zero, out-of-range days and leap days outside leap years are all refused.
    const struct {
        const char* text;
        double days;
    } cases[] = {
        {"01.01.1990", 32874}, {"1.1.1990", 32874},   {" 30.12.1899 ", 0},  // day 0 is "no date" anyway
        {"31.12.1899", 1},     {"29.02.2020", 43890}, {"29.02.2021", 0},    {"31.04.2020", 0},
        {"00.01.2020", 0},     {"01.13.2020", 0},     {"01.01.90", 0},      {"01.01.19900", 0},
        {"1.1.1990x", 0},      {"", 0},               {"..", 0},            {"01-01-1990", 0},
        {"16.12.2026", 46372},
    };
    for (const auto& c : cases) EXPECT_EQ(shortdate::Parse(c.text), c.days) << c.text;
}

TEST(ShortDate, WritesWhatItReads) {
    EXPECT_EQ(shortdate::Format(32874), "01.01.1990");
    // Format drops the fraction of a day, and Parse of Format returns the same day across the
    // values tried. A value too large to be a date formats as empty text.
    EXPECT_EQ(shortdate::Format(43890.75), "29.02.2020");
    for (const double day : {1.0, 32874.0, 43890.0, 60000.0, 2958465.0}) EXPECT_EQ(shortdate::Parse(shortdate::Format(day)), day);
    EXPECT_EQ(shortdate::Format(1e300), "");
    // Today reads the real clock, so it is only checked to be a plausible recent day count.
    EXPECT_GT(shortdate::Today(), 46000);
}

TEST(CNagData, UsesOnlyPlainFileNames) {
    // Plain names may contain spaces, single dots between characters and non-ASCII letters. Names
    // with either slash, a drive colon, '..' anywhere, control characters or an embedded NUL are
    // refused.
    for (const char* ok : {"Nagranie0", "nagranie 12", "a.b", "Żaba"}) EXPECT_TRUE(CNagData::IsPlainFileName(ok)) << ok;
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "/tmp/x", "c:x", "a..b", "x\ty", "x\x7F"})
        EXPECT_FALSE(CNagData::IsPlainFileName(bad)) << bad;
    EXPECT_FALSE(CNagData::IsPlainFileName(std::string("a\0b", 3)));
}

TEST(CNagData, CleansTypedNames) {
    // CleanName drops control characters, including CR, LF, tab, NUL and C1 controls. Each
    // character it cannot keep becomes one '?', while Polish letters and the euro sign stay.
    EXPECT_EQ(CNagData::CleanName("Ala"), "Ala");
    EXPECT_EQ(CNagData::CleanName("A\r\nla\t\x01"), "Ala");
    EXPECT_EQ(CNagData::CleanName(std::string("A\0la", 4)), "Ala");
    EXPECT_EQ(CNagData::CleanName("Źdźbło 日本 €"), "Źdźbło ?? €");
    EXPECT_EQ(CNagData::CleanName("\xC2\x85x"), "x");  // a C1 control
}

// The catalogue makes and reads its file by itself; a panel not yet placed on the menu shows nothing.
TEST(CNagData, AFreshInstallationGetsThirtyEmptySlots) {
    // The catalogue is made under the current path, so the test runs in a temporary folder. The
    // previous path is only restored after the file has been read.
    testsupport::TempDir dir;
    const fs::path old = fs::current_path();
    fs::current_path(dir.Path());
    {
        CNagData catalogue;
        for (int slot = 0; slot < CNagData::kSlots; ++slot) {
            // Every one of the kSlots slots starts with its own number, no file and kNoDate, and
            // an empty slot has no path.
            EXPECT_EQ(catalogue.Record(slot).number, slot);
            EXPECT_EQ(catalogue.Record(slot).file, "");
            EXPECT_EQ(catalogue.Record(slot).date, shortdate::kNoDate);
        }
        EXPECT_EQ(catalogue.SlotPath(0), "");
        RecordingsPanel panel(catalogue);
        EXPECT_EQ(panel.RowPath(0), "");
        // -1 means no row is ticked; ScrollUp returns false when there is nothing to scroll.
        EXPECT_EQ(panel.TickedRow(), -1);
        EXPECT_FALSE(panel.ScrollUp());
    }
    std::ifstream in("Nagrane/record.xtr", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::current_path(old);
    // rfind at position 0 checks that the text starts with the first section, followed directly by
    // the second. The sections run up to Nagranie29 and no further, so thirty slots are written,
    // each with an empty Plik and Nazwa.
    EXPECT_EQ(text.rfind("[Nagranie0]\r\nPlik=\r\nNazwa=\r\nData=01.01.1990\r\n\r\n[Nagranie1]\r\n", 0), 0u);
    EXPECT_NE(text.find("[Nagranie29]\r\nPlik=\r\nNazwa=\r\nData=01.01.1990\r\n"), std::string::npos);
    EXPECT_EQ(text.find("[Nagranie30]"), std::string::npos);
}

}  // namespace
