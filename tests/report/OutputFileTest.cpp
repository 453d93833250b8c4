// Where a report or a spreadsheet may be written: a regular file is replaced whole, a device or a
// pipe is written through and never replaced, a link keeps its target, and every failure is told.
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OutputFile, ARegularFileIsReplacedWholeAndALinkKeepsItsTarget) {
    testsupport::TempDir dir;
    std::ofstream(dir / "old.html") << "an older report, longer than the new one";
    std::string error;
    ASSERT_TRUE(plat::WriteOutputFile(dir / "old.html", "new", &error)) << error;
    EXPECT_EQ(Read(dir / "old.html"), "new");

    fs::create_symlink(dir / "old.html", dir / "link.html");
    ASSERT_TRUE(plat::WriteOutputFile(dir / "link.html", "through the link", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "link.html"));
    EXPECT_EQ(Read(dir / "old.html"), "through the link");
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "no temporary file is left";
}

// Each special target either takes the text or gives a message; none becomes a regular file.
TEST(OutputFile, SpecialTargetsAreWrittenThroughOrRefusedNeverReplaced) {
    testsupport::TempDir dir;
    std::string error;

    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(plat::WriteOutputFile(dir / "pipe", "nobody reads", &error));  // no reader: no wait
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));

    const int reader = ::open((dir / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    error.clear();
    EXPECT_TRUE(plat::WriteOutputFile(dir / "pipe", "read", &error)) << error;
    char got[8] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 4);
    EXPECT_STREQ(got, "read");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));

    // A character device made here (the null device's numbers), when this user may make one.
    if (::mknod((dir / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        EXPECT_TRUE(plat::WriteOutputFile(dir / "null", "gone", &error)) << error;
        EXPECT_TRUE(fs::is_character_file(dir / "null"));
    }
    if (fs::exists("/dev/full")) {
        error.clear();
        EXPECT_FALSE(plat::WriteOutputFile("/dev/full", "no room", &error));
        EXPECT_NE(error.find("/dev/full"), std::string::npos);
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }

    fs::create_directory(dir / "folder");
    error.clear();
    EXPECT_FALSE(plat::WriteOutputFile(dir / "folder", "x", &error));
    EXPECT_NE(error.find("jest folderem"), std::string::npos);
}

TEST(OutputFile, AFolderThatCannotBeWrittenOrAFullDiskIsTold) {
    testsupport::TempDir dir;
    std::string error;
    EXPECT_FALSE(plat::WriteOutputFile(dir / "missing" / "page.html", "x", &error));
    EXPECT_NE(error.find("Nie można zapisać pliku"), std::string::npos);

    // A small memory file system that the text does not fit in, where this user may mount one.
    fs::create_directory(dir / "small");
    if (::mount("tmpfs", (dir / "small").c_str(), "tmpfs", 0, "size=16k") == 0) {
        error.clear();
        EXPECT_FALSE(plat::WriteOutputFile(dir / "small" / "page.html", std::string(64 * 1024, 'x'), &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(fs::exists(dir / "small" / "page.html"));
        EXPECT_TRUE(fs::is_empty(dir / "small")) << "no temporary file is left";
        ::umount((dir / "small").c_str());
    }
}

}  // namespace
