/*
 * Spawns the program with its standard output and error sent to two files in the given folder,
 * waits for it, then reads both files back into the result with the exit code and the peak
 * resident size.
 */
#include "support/ProgramProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ChildResult RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder,
                       const std::filesystem::path& program, const std::string& asanOptions) {
    // Both files are opened with truncation, so a folder shared by several runs holds only the
    // latest run's output.
    const std::filesystem::path outFile = folder / "stdout.txt", errFile = folder / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argStore{program.string()};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into argStore's strings, so argStore must stay alive until posix_spawn has used
    // them; argv[0] is the program path.
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The child's environment holds only these three variables, and nothing of the test's own
    // environment is passed on.
    std::vector<std::string> envStore{"ASAN_OPTIONS=" + asanOptions, "SDL_VIDEODRIVER=x11", "HOME=" + folder.string()};
    std::vector<char*> env;
    for (std::string& e : envStore) env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    ChildResult result;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data()) == 0) {
        int status = 0;
        struct rusage usage {};
        wait4(pid, &status, 0, &usage);
        // A child ended by a signal reports -1, the same as a spawn that failed.
        result.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // On Linux ru_maxrss is counted in kilobytes.
        result.PeakKb = usage.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.Out = ReadAll(outFile);
    result.Err = ReadAll(errFile);
    return result;
}

}  // namespace testsupport
