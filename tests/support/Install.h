// Installs the built game (cmake --install) into a prefix of a test's own, and runs the shell
// commands the install tests check it with.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

struct CommandResult {
    int ExitCode = -1;
    std::string Output;  // stdout and stderr together
};

// Runs the command through the shell; the exit code is -1 when it did not end normally.
CommandResult RunCommand(const std::string& command);
std::string Quoted(const std::filesystem::path& path);

// True when the built game has everything its install takes: the program, the pack and the icons.
bool GameReadyToInstall();
// cmake --install of the built game into the prefix.
CommandResult InstallGame(const std::filesystem::path& prefix);
// The .deb that ctest's setup test packed of the built game for this run, or an empty path when
// there is none (the test program run alone, outside ctest).
std::filesystem::path PackedDeb();

// Takes the write bits off (read-only) or gives them back to the owner, over the whole tree.
void SetTreeWritable(const std::filesystem::path& root, bool writable);

}  // namespace testsupport
