// Switching the child moves her settings, her statistics and her files folder together, and a
// statistics file that cannot be made leaves the other two switched.
#include "play/ChildSwitch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "play/SettingsFile.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

class ChildSwitchTest : public ::testing::Test {
protected:
    ChildSwitchTest() {
        fs::create_directories(ala.Folder);
        fs::create_directories(ola.Folder);
        ApplyDefaults();
        UstZuvad().Poziom = CUstGry::kDuzo;
        UstRuvaro().Gloski = GL_SZ;
        EXPECT_TRUE(SaveGameSettings(ala.Folder / kChildSettingsFile));
        ApplyDefaults();
    }
    ~ChildSwitchTest() override { ApplyDefaults(); }

    testsupport::HeadlessApp app;
    testsupport::TempDir dir;
    ChildProfile ala{"Ala", dir / "ala"};
    ChildProfile ola{"Ola", dir / "ola"};
    CStatRec stats{3, nullptr, dir.Path()};
    fs::path filesFolder;
    ChildSwitch childSwitch{[this] { return &stats; }, [this](const fs::path& folder) { filesFolder = folder; }};
};

TEST_F(ChildSwitchTest, SettingsStatisticsAndFilesFollowTheChildAndNothingStaysWithTheOneBefore) {
    ASSERT_TRUE(childSwitch.SwitchTo(ala));
    EXPECT_EQ(UstZuvad().Poziom, CUstGry::kDuzo);
    EXPECT_EQ(UstRuvaro().Gloski, GL_SZ);
    EXPECT_EQ(stats.FilePath(), ala.Folder / "prgst3.stt");
    EXPECT_TRUE(fs::is_regular_file(stats.FilePath()));
    EXPECT_EQ(filesFolder, ala.Folder);

    // Ola has no settings file yet: she starts from the starting settings, not from Ala's.
    ASSERT_TRUE(childSwitch.SwitchTo(ola));
    EXPECT_EQ(UstZuvad().Poziom, CUstGry::kMalo);
    EXPECT_EQ(UstRuvaro().Gloski, GL_SS);
    EXPECT_EQ(stats.FilePath(), ola.Folder / "prgst3.stt");
    EXPECT_EQ(filesFolder, ola.Folder);
}

TEST_F(ChildSwitchTest, AStatisticsFileThatCannotBeMadeIsSaidWhileSettingsAndFilesStillSwitch) {
    // A folder where the child's statistics file should be: the file cannot be made.
    fs::create_directory(ala.Folder / "prgst3.stt");
    EXPECT_FALSE(childSwitch.SwitchTo(ala));
    EXPECT_EQ(UstZuvad().Poziom, CUstGry::kDuzo);
    EXPECT_EQ(filesFolder, ala.Folder);
}

TEST(ChildSwitch, BeforeTheStatisticsExistOnlySettingsAndFilesSwitch) {
    testsupport::TempDir dir;
    const ChildProfile ala{"Ala", dir / "ala"};
    fs::path filesFolder;
    ChildSwitch childSwitch([] { return nullptr; }, [&](const fs::path& folder) { filesFolder = folder; });
    fs::create_directories(ala.Folder);
    ApplyDefaults();
    UstVovore2().Poziom = CUstGry::kSrednio;
    ASSERT_TRUE(SaveGameSettings(ala.Folder / kChildSettingsFile));
    ApplyDefaults();
    EXPECT_TRUE(childSwitch.SwitchTo(ala));
    EXPECT_EQ(UstVovore2().Poziom, CUstGry::kSrednio);
    EXPECT_EQ(filesFolder, ala.Folder);
    EXPECT_FALSE(fs::exists(ala.Folder / "prgst3.stt"));
    ApplyDefaults();
}

}  // namespace
