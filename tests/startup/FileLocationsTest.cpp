// Where the data pack is read from and where the user's files go: a build tree or copied folder
// keeps everything together, an installed program reads <prefix>/share/mowiaki and writes to the
// user's XDG data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "StartupHarness.h"
#include "app/Program.h"
#include "platform/Form.h"
#include "root/FileLocations.h"

namespace startuptest {
namespace {

namespace fs = std::filesystem;

// The map is moved into the lambda, so the returned pointers stay valid as long as the lookup
// lives; an absent name gives nullptr, as getenv does.
EnvLookup FakeEnv(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        const auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

// Parent folders come first, then a one-character file, so each listed path exists as a regular
// file.
void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(FileLocations, DataPackIsFoundBesideTheProgramOrUnderThePrefix) {
    testsupport::TempDir temp;
    struct Case {
        const char* name;
        std::vector<std::string> files;  // made under the temporary folder
        std::string programDir;
        std::string expected;
    };
    // Each case has its own subfolder of one temporary folder, so files made for one case cannot
    // affect another. The data folder is the program folder when Data or resource.pak lies beside
    // it, the prefix's share/mowiaki when the program sits in bin and that folder has Data, and
    // the program folder again when nothing is found or the folder is not named bin.
    const Case cases[] = {
        {"build tree", {"tree/Data/Intf/x"}, "tree", "tree"},
        {"pack only", {"pak/resource.pak"}, "pak", "pak"},
        {"installed", {"usr/bin/mowiaki", "usr/share/mowiaki/Data/x"}, "usr/bin", "usr/share/mowiaki"},
        {"beside wins over prefix", {"both/bin/Data/x", "both/share/mowiaki/Data/x"}, "both/bin", "both/bin"},
        {"nowhere", {"empty/bin/mowiaki"}, "empty/bin", "empty/bin"},
        {"share of a folder not named bin", {"odd/games/mowiaki", "odd/share/mowiaki/Data/x"}, "odd/games", "odd/games"},
    };
    for (const Case& c : cases) {
        for (const std::string& f : c.files) Touch(temp / f);
        EXPECT_EQ(FindDataDir(temp / c.programDir), temp / c.expected) << c.name;
    }
}

TEST(FileLocations, XdgDataHomeIsUsedOnlyWhenAbsolute) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // XDG_DATA_HOME counts only when it is non-empty and absolute; otherwise HOME/.local/share is
    // used, and mowiaki is appended either way.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/ola"}}, "/x/data/mowiaki"},
        {{{"HOME", "/home/ola"}}, "/home/ola/.local/share/mowiaki"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ola"}}, "/home/ola/.local/share/mowiaki"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/ola"}}, "/home/ola/.local/share/mowiaki"},
    };
    for (const Case& c : cases) EXPECT_EQ(XdgUserDir(FakeEnv(c.env)), fs::path(c.expected));
}

TEST(FileLocations, UserFilesStayBesideAWritableProgramOnly) {
    // Only XDG_DATA_HOME is set, so every answer that is not beside the program is
    // /x/data/mowiaki.
    const EnvLookup env = FakeEnv({{"XDG_DATA_HOME", "/x/data"}});
    // A build tree or a copied folder, as before.
    EXPECT_EQ(ChooseUserDir("/p", "/p", true, env), fs::path("/p"));
    // The same folder without write access falls back to the XDG folder.
    EXPECT_EQ(ChooseUserDir("/p", "/p", false, env), fs::path("/x/data/mowiaki"));
    // Installed: never beside the executable, even for root who may write there.
    EXPECT_EQ(ChooseUserDir("/usr/bin", "/usr/share/mowiaki", true, env), fs::path("/x/data/mowiaki"));
    EXPECT_EQ(ChooseUserDir("/usr/bin", "/usr/share/mowiaki", false, env), fs::path("/x/data/mowiaki"));
}

TEST(FileLocations, ReadOnlyFolderIsNotWritable) {
    testsupport::TempDir temp;
    // The temporary folder is writable, and a folder that does not exist counts as not writable.
    EXPECT_TRUE(IsWritableDir(temp.Path()));
    EXPECT_FALSE(IsWritableDir(temp / "missing"));
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    fs::create_directory(temp / "ro");
    // The owner may read and enter the folder but not write into it.
    fs::permissions(temp / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(IsWritableDir(temp / "ro"));
    // Write access is given back so the temporary folder can be deleted.
    fs::permissions(temp / "ro", fs::perms::owner_all);
}

TEST(FileLocations, UserFolderIsMadeForItsOwnerOnly) {
    testsupport::TempDir temp;
    const fs::path dir = temp / "a/b/mowiaki";
    std::string error;
    // Every missing parent, here a and b, is created on the way.
    ASSERT_TRUE(MakeUserDir(dir, &error)) << error;
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    // Only the permission bits are compared: the owner may read, write and enter, nobody else
    // anything.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(MakeUserDir(dir, &error)) << "an existing folder is fine";

    Touch(temp / "file/mowiaki");
    // A regular file already at the path is a failure, and the error text names the path.
    EXPECT_FALSE(MakeUserDir(temp / "file/mowiaki", &error));
    EXPECT_NE(error.find("file/mowiaki"), std::string::npos) << error;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied at once, because a later setenv may overwrite the buffer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // had_ tells an unset variable from one set to an empty string, which the destructor
        // restores differently.
        had_ = std::getenv(name) != nullptr;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed
    // here do.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(FileLocations, InstalledProgramReadsThePrefixAndKeepsStatisticsInTheXdgFolder) {
    if (!StartupHarness::GamePackBuilt()) GTEST_SKIP() << "the data pack has not been built";
    StartupHarness h(1024, 768);
    const fs::path prefix = h.Temp() / "prefix";
    const fs::path share = prefix / "share/mowiaki";
    fs::create_directories(prefix / "bin");
    fs::create_directories(share);
    // The built data is linked into the share folder rather than copied.
    fs::create_directory_symlink(testsupport::GameDir() / "Data", share / "Data");
    fs::create_symlink(testsupport::GameDir() / "resource.pak", share / "resource.pak");
    // Both bin and share become read-only to their owner, so any attempt to write user files there
    // fails.
    fs::permissions(prefix / "bin", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(share, fs::perms::owner_read | fs::perms::owner_exec);
    // Declared after the harness, so it is destroyed first; during the run XDG_DATA_HOME points
    // inside the temporary folder.
    const ScopedEnv xdg("XDG_DATA_HOME", (h.Temp() / "xdg").string());
    // Starting from prefix/bin makes the program find its data in prefix/share/mowiaki.
    h.Options.ProgramDir = prefix / "bin";

    bool menuShown = false;
    // At the first idle moment the menu counts as shown when the main window exists and is
    // visible.
    h.Step([&] { menuShown = MainWindow() != nullptr && MainWindow()->Visible(); });
    h.LeaveProgram();
    EXPECT_EQ(h.Run(), 0);
    EXPECT_TRUE(menuShown);
    EXPECT_TRUE(h.MessageBoxes().empty());
    // Statistics and the recording go under the XDG folder, and nothing is written beside the
    // program or into share.
    EXPECT_TRUE(fs::is_regular_file(h.Temp() / "xdg/mowiaki/prgst3.stt"));
    EXPECT_TRUE(fs::is_regular_file(h.Temp() / "xdg/mowiaki/Nagrane/record.xtr"));
    EXPECT_FALSE(fs::exists(share / "Nagrane"));
    EXPECT_FALSE(fs::exists(prefix / "bin/prgst3.stt"));
    EXPECT_FALSE(fs::exists(share / "prgst3.stt"));
    // Write access is given back so the temporary folder can be deleted; these lines are reached
    // because every check above is an EXPECT.
    fs::permissions(prefix / "bin", fs::perms::owner_all);
    fs::permissions(share, fs::perms::owner_all);
}

}  // namespace
}  // namespace startuptest
