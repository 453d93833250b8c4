// The output options of the real program against the places a careless or hostile command line
// names: its own open descriptors (/dev/stdout and its kin), written where the shell opened them
// and never renamed over, and the files the program keeps its data in, never replaced.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/StatFixtures.h"
#include "play/ChildProfiles.h"
#include "support/Paths.h"

namespace reporttest {
namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The program copied into folder/program, which then keeps its files beside it, started in folder
// with standard output on the descriptor given and standard error into a file; its exit code.
int RunBuiltProgram(const std::vector<std::string>& args, const fs::path& folder, int stdoutFd, std::string* err = nullptr) {
    const fs::path program = folder / "program/mowiaki";
    const fs::path errFile = folder / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argStore{program.string()};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore{"ASAN_OPTIONS=detect_leaks=1", "HOME=" + folder.string()};
    std::vector<char*> env;
    for (std::string& e : envStore) env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    int code = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (err) *err = Text(errFile);
    return code;
}

class OutputTarget : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(testsupport::BuildDir() / "mowiaki")) GTEST_SKIP() << "the program is not built";
        fs::create_directories(user_);
        fs::copy_file(testsupport::BuildDir() / "mowiaki", user_ / "mowiaki");
        const std::vector<uint8_t> stats = StatBytes(KnownGames());
        statBytes_.assign(stats.begin(), stats.end());
        Write(user_ / "prgst3.stt", statBytes_);
    }

    testsupport::TempDir dir_;
    fs::path user_ = dir_ / "program";
    std::string statBytes_;
};

// "mowiaki --csv /dev/stdout >> session.log": the log keeps what it held, the spreadsheet comes
// after it, and the log is the same file as before, whichever name of the descriptor is used.
TEST_F(OutputTarget, StandardOutputIsWrittenThroughItsDescriptorAndAppendedTo) {
    fs::create_symlink("/dev/stdout", dir_ / "wyjscie");
    for (const std::string& target : std::vector<std::string>{"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", (dir_ / "wyjscie").string()}) {
        const fs::path log = dir_ / "session.log";
        Write(log, "wcześniejszy wpis\n");
        struct stat before {};
        ASSERT_EQ(::stat(log.c_str(), &before), 0);
        const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        std::string err;
        EXPECT_EQ(RunBuiltProgram({"--csv", target}, dir_.Path(), fd, &err), 0) << target << ": " << err;
        ::close(fd);
        struct stat after {};
        ASSERT_EQ(::stat(log.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << target << ": the log was replaced";
        const std::string text = Text(log);
        EXPECT_TRUE(text.starts_with("wcześniejszy wpis\n")) << target;
        EXPECT_NE(text.find("gra;"), std::string::npos) << target << ": " << text.substr(0, 200);
        EXPECT_TRUE(fs::is_symlink(dir_ / "wyjscie"));
    }
}

// Standard output on a file deleted meanwhile: the spreadsheet goes to the descriptor, and no
// file or link takes the place of the name that pointed to it.
TEST_F(OutputTarget, ADeletedStandardOutputReplacesNothing) {
    fs::create_symlink("/dev/stdout", dir_ / "wyjscie");
    const fs::path gone = dir_ / "usuniety.log";
    for (const std::string& target : std::vector<std::string>{"/dev/fd/1", (dir_ / "wyjscie").string()}) {
        const int fd = ::open(gone.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::unlink(gone.c_str()), 0);
        std::string err;
        EXPECT_EQ(RunBuiltProgram({"--csv", target}, dir_.Path(), fd, &err), 0) << target << ": " << err;
        EXPECT_GT(::lseek(fd, 0, SEEK_END), 100) << target;
        ::close(fd);
        EXPECT_TRUE(fs::is_symlink(dir_ / "wyjscie")) << target;
        EXPECT_FALSE(fs::exists(fs::symlink_status(gone))) << target;
    }
}

// No output option takes the place of a file the program keeps data in, of any child, nor makes
// a file named like the statistics file.
TEST_F(OutputTarget, NoOutputReplacesAKeptFile) {
    ChildProfiles profiles(user_);
    const auto ala = profiles.Add("Ala", nullptr);
    ASSERT_TRUE(ala);
    Write(ala->Folder / "prgst3.stt", statBytes_);
    Write(user_ / "Nagrane/record.xtr", "[Nagranie0]\r\nPlik=\r\n");
    Write(user_ / "Glos/samochod.wav", "RIFF");
    const std::vector<std::pair<fs::path, std::string>> kept = {
        {ala->Folder / "prgst3.stt", statBytes_},
        {ala->Folder / "imie.txt", Text(ala->Folder / "imie.txt")},
        {user_ / "Nagrane/record.xtr", Text(user_ / "Nagrane/record.xtr")},
        {user_ / "Glos/samochod.wav", "RIFF"},
        {user_ / "mowiaki.ini", Text(user_ / "mowiaki.ini")},
    };
    const fs::path relativeToAla = fs::relative(ala->Folder / "prgst3.stt", dir_.Path());
    const std::vector<std::vector<std::string>> commands = {
        {"--worksheet", relativeToAla.string(), "--child", "Ala", "--no-open"},
        {"--worksheet", "prgst3.stt", "--no-open"},
        {"--csv", (ala->Folder / "imie.txt").string()},
        {"--report", (user_ / "Nagrane/record.xtr").string(), "--no-open"},
        {"--csv", (user_ / "Glos/samochod.wav").string()},
        {"--worksheet", (user_ / "mowiaki.ini").string(), "--no-open"},
    };
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    for (const auto& args : commands) {
        std::string err;
        EXPECT_EQ(RunBuiltProgram(args, dir_.Path(), devNull, &err), 1) << args[1];
        EXPECT_NE(err.find("nie zostanie nadpisany"), std::string::npos) << args[1] << ": " << err;
    }
    ::close(devNull);
    for (const auto& [file, bytes] : kept) EXPECT_EQ(Text(file), bytes) << file;
    EXPECT_FALSE(fs::exists(dir_ / "prgst3.stt"));
}

}  // namespace
}  // namespace reporttest
