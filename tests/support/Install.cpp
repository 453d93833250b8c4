/*
 * Shell and file helpers for install tests: RunCommand captures a command's combined output and
 * exit status, Quoted wraps paths as single shell words for it, and the rest check the built
 * files, install them, find the packed .deb and toggle write permission across a tree.
 */
#include "support/Install.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/Paths.h"

namespace testsupport {

namespace fs = std::filesystem;

CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Output.append(buffer, n);
    const int status = pclose(pipe);
    // ExitCode keeps its default when pclose fails or the child ended by a signal; Output still
    // holds what was read.
    if (status != -1 && WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
    return result;
}

std::string Quoted(const fs::path& path) {
    std::string out = "'";
    // Each quote closes the string, adds an escaped quote and reopens, so a'b becomes 'a'\''b'.
    for (char c : path.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool GameReadyToInstall() {
    const fs::path game = GameDir();
    return fs::exists(game / "mowiaki") && fs::exists(game / "resource.pak") && fs::is_directory(game / "Data") &&
           fs::exists(game / "icons/hicolor/scalable/apps/pl.mowiaki.Mowiaki.svg") &&
           fs::exists(game / "cmake_install.cmake");
}

CommandResult InstallGame(const fs::path& prefix) {
    return RunCommand("cmake --install " + Quoted(GameDir()) + " --prefix " + Quoted(prefix));
}

fs::path PackedDeb() {
    std::error_code ec;
    // Takes the first .deb in directory order; an empty path means none was found or the folder is
    // missing, since ec suppresses the throw.
    for (const auto& e : fs::directory_iterator(BuildDir() / "deb", ec))
        if (e.path().extension() == ".deb") return e.path();
    return {};
}

void SetTreeWritable(const fs::path& root, bool writable) {
    std::error_code ec;
    const auto apply = [&](const fs::path& p) {
        if (writable)
            fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ec);
        else
            fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove, ec);
    };
    apply(root);
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (!it->is_symlink()) apply(it->path());
}

}  // namespace testsupport
