// The platform's whole-file reader and writer: only regular files within their limit are read, a
// failed write keeps the older file, and a link is replaced rather than written through.
#include "platform/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/RecordingDevice.h"
#include "platform/WaveFile.h"
#include "support/FileBytes.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

using testsupport::OtherFiles;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

TEST(WholeFile, ReadsOnlyRegularFilesWithinTheirLimit) {
    testsupport::TempDir dir;
    WriteBytes(dir / "a", "12345");
    fs::create_directory(dir / "dir");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink(dir / "a", dir / "link");
    std::string out;
    EXPECT_EQ(plat::ReadWholeFile(dir / "a", 5, out), plat::ReadResult::Ok);
    EXPECT_EQ(out, "12345");
    EXPECT_EQ(plat::ReadWholeFile(dir / "link", 5, out), plat::ReadResult::Ok);
    EXPECT_EQ(plat::ReadWholeFile(dir / "a", 4, out), plat::ReadResult::TooLarge);
    EXPECT_EQ(plat::ReadWholeFile(dir / "none", 5, out), plat::ReadResult::Missing);
    EXPECT_EQ(plat::ReadWholeFile(dir / "none/x", 5, out), plat::ReadResult::Missing);
    EXPECT_EQ(plat::ReadWholeFile(dir / "dir", 5, out), plat::ReadResult::NotAFile);
    EXPECT_EQ(plat::ReadWholeFile(dir / "fifo", 5, out), plat::ReadResult::NotAFile);  // and no hang
    EXPECT_EQ(plat::ReadWholeFile("/dev/zero", 5, out), plat::ReadResult::NotAFile);
}

// A wave is written whole: a write that fails halfway, even in the middle of a later piece, keeps
// the older file as it was.
TEST(WholeFile, AFailedWriteKeepsTheOlderFile) {
    testsupport::TempDir dir;
    const fs::path path = dir / "a.wav";
    const int16_t older[] = {1, 2, 3};
    ASSERT_TRUE(plat::SaveWaveFile(path.string(), plat::RecordingWave(older)));
    const std::vector<uint8_t> before = ReadBytes(path);
    ASSERT_EQ(before.size(), 46u + 6u);

    plat::InjectedWriteFaults().FailAfterBytes = 50;
    int error = 0;
    EXPECT_FALSE(plat::SaveWaveFile(path.string(), plat::RecordingWave(std::vector<int16_t>(100, 7)), plat::ExistingTarget::Replace, &error));
    EXPECT_EQ(error, EIO);
    const auto twoPieces = [](const plat::ByteSink& sink) { return sink(std::string(40, 'a')) && sink(std::string(40, 'b')); };
    EXPECT_FALSE(plat::WriteFileWhole(path, plat::ExistingTarget::Keep, twoPieces, &error));
    plat::InjectedWriteFaults() = {};
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(OtherFiles(dir.Path(), "a.wav"), std::vector<std::string>{});

    // A producer that gives up leaves no reason and no file.
    EXPECT_FALSE(plat::WriteFileWhole(dir / "b", plat::ExistingTarget::Replace, [](const plat::ByteSink&) { return false; }, &error));
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(fs::exists(dir / "b"));
}

TEST(WholeFile, ReplacesALinkInsteadOfWritingThroughItAndRefusesAFolder) {
    testsupport::TempDir dir, outside;
    WriteBytes(outside / "target", "old");
    fs::create_symlink(outside / "target", dir / "link");
    ASSERT_TRUE(plat::ReplaceFileWhole(dir / "link", "new"));
    EXPECT_FALSE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(ReadBytes(dir / "link").size(), 3u);
    EXPECT_EQ(ReadBytes(outside / "target"), std::vector<uint8_t>({'o', 'l', 'd'}));
    fs::create_directory(dir / "folder");
    int error = 0;
    EXPECT_FALSE(plat::ReplaceFileWhole(dir / "folder", "x", &error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_FALSE(plat::ReplaceFileWhole(dir / "none/x", "x", &error));
    EXPECT_EQ(error, ENOENT);
}

}  // namespace
