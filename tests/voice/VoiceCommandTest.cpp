// The own-voice options of the real program, run from a copy of the built game in a folder of its
// own (so its Glos folder stays out of the build tree): import, the word list's voice column,
// export, and the exit codes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/WaveFile.h"
#include "support/Paths.h"
#include "support/SpokenWord.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Result {
    int Code = -1;
    std::string Out;
};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Result RunProgram(const fs::path& program, const std::string& args, const fs::path& folder) {
    const fs::path out = folder / "out.txt";
    const std::string command = "'" + program.string() + "' " + args + " > '" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out)};
}

TEST(VoiceCommands, ImportListAndExportInTheRealProgram) {
    const fs::path game = testsupport::GameDir();
    if (!fs::exists(game / "mowiaki") || !fs::exists(game / "Data")) GTEST_SKIP() << "the game is not built in " << game;
    testsupport::TempDir temp;
    const fs::path program = temp / "program";
    fs::create_directories(program);
    fs::copy_file(game / "mowiaki", program / "mowiaki");
    fs::create_directory_symlink(fs::canonical(game / "Data"), program / "Data");
    if (fs::exists(game / "resource.pak")) fs::create_symlink(fs::canonical(game / "resource.pak"), program / "resource.pak");
    const fs::path phone = temp / "telefon";
    fs::create_directories(phone);
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    testsupport::SpokenWordShape shape;
    shape.Rate = 44100;
    const std::vector<float> word = testsupport::SpokenWord(shape);
    SNDFILE* file = sf_open((phone / "sep.flac").c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    sf_writef_float(file, word.data(), static_cast<sf_count_t>(word.size()));
    sf_close(file);
    std::ofstream(phone / "kot.wav") << "miau";

    const fs::path mowiaki = program / "mowiaki";
    Result imported = RunProgram(mowiaki, "--import-voice '" + phone.string() + "'", temp.Path());
    EXPECT_EQ(imported.Code, 0) << imported.Out;
    EXPECT_NE(imported.Out.find("kot.wav: pominięto – nieznane słowo \"kot\"\n"), std::string::npos) << imported.Out;
    EXPECT_NE(imported.Out.find("sep.flac: zaimportowano jako sep ("), std::string::npos) << imported.Out;
    EXPECT_TRUE(fs::exists(program / "Glos/sep.wav"));

    const Result words = RunProgram(mowiaki, "--words", temp.Path());
    EXPECT_EQ(words.Code, 0);
    EXPECT_NE(words.Out.find("\tgłos\n"), std::string::npos);
    EXPECT_NE(words.Out.find("\nsep\tsęp\tS\tnagłos\t_s,ę,p,\twłasny\n"), std::string::npos) << words.Out.substr(0, 300);
    EXPECT_NE(words.Out.find("\nsanki\tsanki\tS\tnagłos\t_s,a,n,k,i,\tsynteza\n"), std::string::npos);

    const Result exported = RunProgram(mowiaki, "--export-voice '" + (temp / "dla kolegi").string() + "'", temp.Path());
    EXPECT_EQ(exported.Code, 0) << exported.Out;
    EXPECT_EQ(Read(temp / "dla kolegi/sep.wav"), Read(program / "Glos/sep.wav"));

    fs::remove(phone / "sep.flac");
    EXPECT_EQ(RunProgram(mowiaki, "--import-voice '" + phone.string() + "'", temp.Path()).Code, 1);
    EXPECT_TRUE(RunProgram(mowiaki, "--help", temp.Path()).Out.find((program / "Glos").string()) != std::string::npos);
}

// A copy of the built game in folder/program, with the data of the build.
fs::path CopyOfTheGame(const fs::path& folder) {
    const fs::path game = testsupport::GameDir();
    const fs::path program = folder / "program";
    fs::create_directories(program);
    fs::copy_file(game / "mowiaki", program / "mowiaki");
    fs::create_directory_symlink(fs::canonical(game / "Data"), program / "Data");
    return program / "mowiaki";
}

// A WAV header declaring a data chunk of dataBytes, the rest of the file a hole (no disk used).
void SparseWave(const fs::path& path, int channels, int rate, uint32_t dataBytes) {
    const std::vector<uint8_t> header = plat::EncodeWaveHeader(channels, rate, 16, dataBytes, false);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    fs::resize_file(path, header.size() + dataBytes);
}

// Files that declare what no spoken word needs are refused from their header; the heaviest file
// the import still takes (8 channels at 192 kHz for almost a minute) is decoded block by block.
// Whatever they declare, the program's memory stays small.
TEST(VoiceCommands, AnImportedFileCostsLittleMemoryWhateverItDeclares) {
    const fs::path game = testsupport::GameDir();
    if (!fs::exists(game / "mowiaki") || !fs::exists(game / "Data")) GTEST_SKIP() << "the game is not built in " << game;
    testsupport::TempDir temp;
    const fs::path mowiaki = CopyOfTheGame(temp.Path());
    const fs::path phone = temp / "telefon";
    fs::create_directories(phone);
    SparseWave(phone / "sep.wav", 1024, 44100, 2000000000u);
    SparseWave(phone / "sanki.wav", 8, 384000, 8 * 2 * 384000 * 5);
    SparseWave(phone / "sowa.wav", 1, 22050, 2 * 22050 * 7200);
    SparseWave(phone / "smok.wav", 8, 192000, 8 * 2 * 192000 * 59);

    const fs::path out = temp / "out.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string programArg = mowiaki.string(), option = "--import-voice", folder = phone.string();
    char* argv[] = {programArg.data(), option.data(), folder.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, mowiaki.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    struct rusage usage {};
    ASSERT_EQ(wait4(pid, &status, 0, &usage), pid);
    const std::string lines = Read(out);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << lines;
    EXPECT_NE(lines.find("sep.wav: pominięto – to nie może być nagranie słowa (1024 kanałów, 44100 Hz"), std::string::npos) << lines;
    EXPECT_NE(lines.find("sanki.wav: pominięto – to nie może być nagranie słowa (8 kanałów, 384000 Hz"), std::string::npos) << lines;
    EXPECT_NE(lines.find("sowa.wav: pominięto – za długie"), std::string::npos) << lines;
    EXPECT_NE(lines.find("smok.wav: pominięto – cisza"), std::string::npos) << lines;
    EXPECT_LT(usage.ru_maxrss, 100 * 1024) << "kB at the peak";
}

// A pipe in the own-voice folder named like a word (left by a tool, or planted) is no recording:
// the word list and the export go past it at once instead of waiting for a writer forever.
TEST(VoiceCommands, APipeNamedLikeARecordingBlocksNothing) {
    const fs::path game = testsupport::GameDir();
    if (!fs::exists(game / "mowiaki") || !fs::exists(game / "Data")) GTEST_SKIP() << "the game is not built in " << game;
    testsupport::TempDir temp;
    const fs::path mowiaki = CopyOfTheGame(temp.Path());
    fs::create_directories(temp / "program/Glos");
    ASSERT_EQ(::mkfifo((temp / "program/Glos/sanki.wav").c_str(), 0600), 0);

    const Result words = RunProgram(mowiaki, "--words", temp.Path());
    EXPECT_EQ(words.Code, 0) << words.Out;
    EXPECT_NE(words.Out.find("\nsanki\tsanki\tS\tnagłos\t_s,a,n,k,i,\tsynteza\n"), std::string::npos);
    const Result exported = RunProgram(mowiaki, "--export-voice '" + (temp / "dla kolegi").string() + "'", temp.Path());
    EXPECT_EQ(exported.Code, 1) << exported.Out;
    EXPECT_NE(exported.Out.find("nie ma własnych nagrań"), std::string::npos) << exported.Out;
    EXPECT_FALSE(fs::exists(temp / "dla kolegi/sanki.wav"));

    // In a folder to import, a pipe, a folder named like a word and a dangling link each get their
    // line, and the pipe is never opened for reading.
    const fs::path phone = temp / "telefon";
    fs::create_directories(phone / "sum.wav");
    ASSERT_EQ(::mkfifo((phone / "sep.wav").c_str(), 0600), 0);
    fs::create_symlink(phone / "nie-ma.wav", phone / "sowa.wav");
    const Result imported = RunProgram(mowiaki, "--import-voice '" + phone.string() + "'", temp.Path());
    EXPECT_EQ(imported.Code, 1) << imported.Out;
    EXPECT_NE(imported.Out.find("sep.wav: pominięto – to nie jest zwykły plik"), std::string::npos) << imported.Out;
    EXPECT_NE(imported.Out.find("sum.wav: pominięto – to folder"), std::string::npos) << imported.Out;
    EXPECT_NE(imported.Out.find("sowa.wav: pominięto – dowiązanie do pliku, którego nie ma"), std::string::npos) << imported.Out;
    EXPECT_EQ(imported.Out.find("jest pusty"), std::string::npos) << imported.Out;
}

}  // namespace
