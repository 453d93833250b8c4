// The program as a Linux desktop installs it: the tree cmake --install makes, the validators of
// the desktop entry and the AppStream file, and the .deb that cpack makes of the same tree (packed
// once per test run by ctest's setup test).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/Install.h"
#include "support/Paths.h"

namespace installtest {
namespace {

namespace fs = std::filesystem;
using testsupport::Quoted;
using testsupport::RunCommand;

// It expands to an if statement, so it is used as a statement inside a test or SetUp, and it skips
// rather than fails when the build is incomplete.
#define REQUIRE_BUILT_GAME()                          \
    if (!testsupport::GameReadyToInstall())           \
    GTEST_SKIP() << "the game, its data pack or its icons are not built in " << testsupport::GameDir()

// This is the application id that names the desktop entry, the metainfo file and the icons below.
constexpr const char* kId = "pl.mowiaki.Mowiaki";

// What the program, the desktop and the package need, relative to the prefix.
const std::vector<std::string>& ExpectedFiles() {
    // Paths are relative so the same list checks both the install prefix and the package's ./usr/
    // tree.
    static const std::vector<std::string> files = {
        "bin/mowiaki",
        "share/mowiaki/resource.pak",
        "share/mowiaki/Data/Intf/Spec/gafont.tfs",
        "share/mowiaki/Data/Intf/mT_Splh.xji",
        "share/applications/pl.mowiaki.Mowiaki.desktop",
        "share/metainfo/pl.mowiaki.Mowiaki.metainfo.xml",
        "share/icons/hicolor/scalable/apps/pl.mowiaki.Mowiaki.svg",
        "share/icons/hicolor/48x48/apps/pl.mowiaki.Mowiaki.png",
        "share/icons/hicolor/128x128/apps/pl.mowiaki.Mowiaki.png",
        "share/icons/hicolor/256x256/apps/pl.mowiaki.Mowiaki.png",
        "share/man/man6/mowiaki.6.gz",
        "share/doc/mowiaki/copyright",
        "share/doc/mowiaki/changelog.gz",
        "share/doc/mowiaki/licenses/NOTICE.txt",
    };
    return files;
}

// Width and height from a PNG's header; 0x0 when the file is not a PNG.
std::pair<int, int> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    // A PNG's signature has 'P', 'N' and 'G' at bytes 1..3, and a file shorter than 24 bytes also
    // yields 0x0.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    // It reads four bytes as a big-endian integer.
    const auto be = [&](int at) { return h[at] << 24 | h[at + 1] << 16 | h[at + 2] << 8 | h[at + 3]; };
    // The first chunk's header places width at offset 16 and height at offset 20.
    return {be(16), be(20)};
}

class Installed : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_BUILT_GAME();
        // Each test installs afresh into its own temporary prefix.
        const testsupport::CommandResult r = testsupport::InstallGame(prefix_);
        ASSERT_EQ(r.ExitCode, 0) << r.Output;
    }
    testsupport::TempDir temp_;
    // It is declared after temp_ so that it is initialised from an already constructed temp_.
    const fs::path prefix_ = temp_ / "prefix";
};

TEST_F(Installed, PutsProgramDataLauncherIconsMetainfoAndManPageUnderThePrefix) {
    for (const std::string& f : ExpectedFiles()) EXPECT_TRUE(fs::is_regular_file(prefix_ / f)) << f;
    EXPECT_EQ(access((prefix_ / "bin/mowiaki").c_str(), X_OK), 0);
    for (int size : {48, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(PngSize(prefix_ / "share/icons/hicolor" / folder / "apps" / (std::string(kId) + ".png")),
                  std::make_pair(size, size));
    }
    // Only the pack: no statistics, recordings or contact sheets of the build tree.
    EXPECT_FALSE(fs::exists(prefix_ / "share/mowiaki/prgst3.stt"));
    EXPECT_FALSE(fs::exists(prefix_ / "bin/prgst3.stt"));
    EXPECT_FALSE(fs::exists(prefix_ / "share/mowiaki/Nagrane"));
}

TEST_F(Installed, DesktopEntryAndMetainfoPassTheirValidators) {
    for (const char* tool : {"/usr/bin/desktop-file-validate", "/usr/bin/appstreamcli"})
        ASSERT_EQ(access(tool, X_OK), 0) << tool << " is missing: run scripts/setup";
    const auto desktop = RunCommand("desktop-file-validate " +
                                    Quoted(prefix_ / "share/applications/pl.mowiaki.Mowiaki.desktop"));
    EXPECT_EQ(desktop.ExitCode, 0) << desktop.Output;
    // An exit code of 0 is not enough: the output must not mention "error" either.
    EXPECT_EQ(desktop.Output.find("error"), std::string::npos) << desktop.Output;
    const auto meta = RunCommand("appstreamcli validate --no-net " +
                                 Quoted(prefix_ / "share/metainfo/pl.mowiaki.Mowiaki.metainfo.xml"));
    EXPECT_EQ(meta.ExitCode, 0) << meta.Output;

    std::ifstream in(prefix_ / "share/applications/pl.mowiaki.Mowiaki.desktop");
    const std::string entry((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each key is a substring check, so "Name[pl]=" only proves some Polish name is present.
    for (const char* line : {"Name[pl]=", "Comment[pl]=", "Comment=", "Categories=Game;Education;KidsGame;",
                             "Exec=mowiaki --scale", "Icon=pl.mowiaki.Mowiaki", "Actions=report;",
                             "Name[pl]=Raport postępów", "Exec=mowiaki --report"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
}

TEST(DebianPackage, HoldsTheProgramTheDataTheLauncherTheIconsAndTheMetainfo) {
    REQUIRE_BUILT_GAME();
    if (access("/usr/bin/dpkg-deb", X_OK) != 0) GTEST_SKIP() << "dpkg-deb is not installed";
    const fs::path deb = testsupport::PackedDeb();
    ASSERT_FALSE(deb.empty()) << "no .deb: ctest's setup test packs it before this test runs";

    const auto list = RunCommand("dpkg-deb -c " + Quoted(deb));
    ASSERT_EQ(list.ExitCode, 0) << list.Output;
    for (const std::string& f : ExpectedFiles())
        EXPECT_NE(list.Output.find("./usr/" + f + "\n"), std::string::npos) << f;
    const auto fields = RunCommand("dpkg-deb -f " + Quoted(deb) + " Package Section Depends");
    EXPECT_NE(fields.Output.find("Package: mowiaki"), std::string::npos) << fields.Output;
    // The library dependency is expected to be filled in from the linked shared libraries, not
    // listed by hand.
    EXPECT_NE(fields.Output.find("libsdl2"), std::string::npos) << "shared libraries become dependencies: " << fields.Output;
}

}  // namespace
}  // namespace installtest
