// The children's folders and their remembered settings: hostile names never leave the user folder
// nor share a folder, bad names are refused with a reason, the earlier files are taken over only
// when asked, and a damaged settings file gives the starting settings.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "play/AtomicFile.h"
#include "play/CUstGry.h"
#include "play/ChildProfiles.h"
#include "play/SettingsFile.h"
#include "play/SettingsRules.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const fs::path& path) {
    std::string text;
    EXPECT_TRUE(ReadSmallFile(path, text)) << path;
    return text;
}

// True when path lies inside dir once both are resolved.
bool Inside(const fs::path& path, const fs::path& dir) {
    const fs::path p = fs::weakly_canonical(path);
    const fs::path d = fs::weakly_canonical(dir);
    const auto [end, ignored] = std::mismatch(d.begin(), d.end(), p.begin(), p.end());
    return end == d.end();
}

TEST(ChildProfiles, HostileNamesGetSeparateFoldersInsideTheUserFolder) {
    testsupport::TempDir temp;
    const fs::path user = temp / "user";
    ChildProfiles profiles(user);
    const std::string names[] = {
        "..", ".", "a/b", "../../etc", "/etc/passwd", "CON", "con", "NUL", "aux.txt", "a\\b", "C:",
        "Ala", "ala", "ALA", "Żaneta", "zaneta", "Zosia \"<>|?*\"", "łódź",
        std::string(40, 'x'), "?", "***", ". .", "-", "  Ola  ",
    };
    std::set<fs::path> folders;
    for (const std::string& name : names) {
        std::string error;
        const auto child = profiles.Add(name, &error);
        ASSERT_TRUE(child) << "[" << name << "]: " << error;
        EXPECT_TRUE(folders.insert(child->Folder).second) << "[" << name << "] shares " << child->Folder;
        EXPECT_TRUE(Inside(child->Folder, profiles.ChildrenDir())) << child->Folder;
        EXPECT_EQ(child->Folder.parent_path(), profiles.ChildrenDir());
        const std::string folder = child->Folder.filename().string();
        for (char c : folder) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') << folder;
        EXPECT_LE(folder.size(), 32u);
        // The name is kept as typed (without the spaces around it) and found again.
        EXPECT_EQ(child->Name, TidyChildName(name));
        const auto found = profiles.Find(name);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->Folder, child->Folder);
    }
    // Nothing was written anywhere else: the user folder holds only dzieci/.
    EXPECT_EQ(std::distance(fs::directory_iterator(user), fs::directory_iterator()), 1);
    EXPECT_EQ(profiles.List().size(), std::size(names));
    // A name given twice is the same child.
    EXPECT_EQ(profiles.Add("Ala", nullptr)->Folder, profiles.Find("Ala")->Folder);
    EXPECT_EQ(profiles.List().size(), std::size(names));
}

TEST(ChildProfiles, BadNamesAreRefusedWithAReason) {
    testsupport::TempDir temp;
    ChildProfiles profiles(temp / "user");
    const std::string bad[] = {"", "   ", std::string(41, 'x'), std::string(300, 'a'), "\xff\xfe", "Ala\xc5",
                               "Ala\x01", "Ala\n", "Ala\tOla", "Ala\x1b[31m", "Ala\xc2\x9b"};
    for (const std::string& name : bad) {
        std::string error;
        EXPECT_FALSE(profiles.Add(name, &error)) << name;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(fs::exists(profiles.ChildrenDir()));
    // 40 Polish letters are 80 bytes and still a name; 300 characters give a short folder.
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "ż";
    EXPECT_EQ(ChildNameProblem(forty), "");
    EXPECT_LE(FolderStem(std::string(300, 'a')).size(), 24u);
    EXPECT_EQ(FolderStem(".."), "dziecko");
    EXPECT_EQ(FolderStem("Łucja Ślęzak"), "lucja-slezak");
}

TEST(ChildProfiles, AFolderThatIsNotAChildAndASettingPointingOutsideAreIgnored) {
    testsupport::TempDir temp;
    ChildProfiles profiles(temp / "user");
    fs::create_directories(profiles.ChildrenDir() / "pusty-1");           // no name file
    Write(profiles.ChildrenDir() / "zly-1" / kChildNameFile, "\xff");   // not a name
    Write(temp / "user" / kProgramSettingsFile, "ostatnie dziecko=../..\n");
    EXPECT_TRUE(profiles.List().empty());
    EXPECT_FALSE(profiles.LastChild());
    const auto ala = profiles.Add("Ala", nullptr);
    ASSERT_TRUE(ala);
    ASSERT_TRUE(profiles.SetLastChild(*ala));
    EXPECT_EQ(profiles.LastChild()->Name, "Ala");
    EXPECT_FALSE(profiles.KioskAtStart());
    ASSERT_TRUE(profiles.SetKioskAtStart(true));
    EXPECT_TRUE(profiles.KioskAtStart());
    EXPECT_EQ(profiles.LastChild()->Name, "Ala");  // one setting kept beside the other
}

TEST(ChildProfiles, EarlierFilesMoveToTheChildOnlyWhenTakenOver) {
    testsupport::TempDir temp;
    const fs::path user = temp / "user";
    ChildProfiles profiles(user);
    EXPECT_FALSE(profiles.HasEarlierFiles());
    Write(user / "prgst3.stt", std::string(20, 'h'));  // a header alone is nothing to take over
    EXPECT_FALSE(profiles.HasEarlierFiles());
    Write(user / "prgst3.stt", std::string(64, 'g'));
    Write(user / "Nagrane" / "record.xtr", "[1]\n");
    EXPECT_TRUE(profiles.HasEarlierFiles());

    const auto ola = profiles.Add("Ola", nullptr);
    EXPECT_TRUE(fs::exists(user / "prgst3.stt"));  // adding alone moves nothing
    std::string error;
    ASSERT_TRUE(profiles.TakeOverEarlierFiles(*ola, &error)) << error;
    EXPECT_EQ(Read(ola->Folder / "prgst3.stt"), std::string(64, 'g'));
    EXPECT_EQ(Read(ola->Folder / "Nagrane" / "record.xtr"), "[1]\n");
    EXPECT_FALSE(fs::exists(user / "prgst3.stt"));
    EXPECT_FALSE(fs::exists(user / "Nagrane"));
    EXPECT_FALSE(profiles.HasEarlierFiles());

    // Never over a child's own file.
    Write(user / "prgst3.stt", std::string(64, 'n'));
    EXPECT_FALSE(profiles.TakeOverEarlierFiles(*ola, &error));
    EXPECT_EQ(Read(ola->Folder / "prgst3.stt"), std::string(64, 'g'));
    EXPECT_EQ(Read(user / "prgst3.stt"), std::string(64, 'n'));
}

TEST(GameSettingsFile, SavedSettingsComeBackAndDamageGivesTheStartingSettings) {
    testsupport::TempDir temp;
    const fs::path file = temp / "ustawienia.ini";
    ApplyDefaults();
    UstVovore2().Poziom = CUstGry::kDuzo;
    UstVovore2().Pozycja = POS_NAGLOS | POS_WYGLOS;
    ChooseRow(UstVovore2(), kRowSZ);
    TogglePhoneme(UstVovore2(), GL_CZ);
    UstZuvad().Poziom = CUstGry::kSrednio;
    ASSERT_TRUE(SaveGameSettings(file));
    const std::string saved = Read(file);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);

    ApplyDefaults();
    LoadGameSettings(file);
    EXPECT_EQ(UstVovore2().Poziom, CUstGry::kDuzo);
    EXPECT_EQ(UstVovore2().Pozycja, POS_NAGLOS | POS_WYGLOS);
    EXPECT_EQ(UstVovore2().Gloski, GL_SZ | GL_CZ);
    EXPECT_EQ(PhonemeRow(UstVovore2()), kRowSZ);
    EXPECT_EQ(UstZuvad().Poziom, CUstGry::kSrednio);
    EXPECT_EQ(UstRuvaro().Gloski, GL_SS);

    const auto expectDefaults = [](const char* what) {
        for (int id = 1; id <= 4; ++id) {
            const CUstGry& s = UstGry(id);
            EXPECT_EQ(s.Poziom, CUstGry::kMalo) << what << " game " << id;
            EXPECT_EQ(s.Pozycja, POS_NAGLOS) << what << " game " << id;
            EXPECT_EQ(s.Gloski, GL_SS) << what << " game " << id;
        }
    };
    const struct {
        const char* what;
        std::string text;
    } damaged[] = {
        {"missing", ""},
        {"garbage", std::string("\0\xff\x01=\n=\n", 7)},
        {"cut short", saved.substr(0, 3)},
        {"out of range", "Vovore2.poziom=7\nVovore2.pozycje=1\nVovore2.gloski=0\nVovore2.szereg=9\nZuvad.gloski=65535\n"},
        {"not numbers", "Vovore2.poziom=dużo\nVovore2.pozycje=0x1000\nVovore2.gloski=-256\nZuvad.poziom=2x\n"},
        {"no phoneme or position", "Vovore2.pozycje=0\nVovore2.gloski=4096\n"},
    };
    for (const auto& d : damaged) {
        if (d.text.empty())
            fs::remove(file);
        else
            Write(file, d.text);
        UstVovore2().Poziom = CUstGry::kDuzo;
        LoadGameSettings(file);
        expectDefaults(d.what);
    }
    // Phonemes of two rows are what the menu never sets: they keep to the row of the first.
    Write(file, "Ruvaro.gloski=" + std::to_string(GL_S | GL_SZ | GL_CZ) + "\n");
    LoadGameSettings(file);
    EXPECT_EQ(UstRuvaro().Gloski, GL_S);
    ApplyDefaults();
}

}  // namespace
