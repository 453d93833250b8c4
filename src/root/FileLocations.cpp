/*
 * Finds where the data pack lies and where the user's files go, from the program folder and the
 * environment, and makes the user's folder on demand. LocateFiles runs FindDataDir first and
 * passes its answer to ChooseUserDir. That keeps the program folder only when the pack is there
 * and the folder is writable; otherwise it uses the XDG folder, or the program folder when no home
 * is known. The user folder chosen for a run is held in one function-local static, set by
 * SetUserFilesDir and read by UserFilesDir.
 */
#include "root/FileLocations.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "mowiaki";

// Empty until SetUserFilesDir is called.
fs::path& RunUserDir() {
    static fs::path dir;
    return dir;
}

bool IsDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// HOME wins over the password database; a set but empty HOME counts as unset.
fs::path HomeDir(const EnvLookup& env) {
    const char* home = env("HOME");
    if (home && *home) return home;
    const passwd* entry = getpwuid(getuid());
    if (entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

void SetUserFilesDir(const fs::path& dir) { RunUserDir() = dir; }
const fs::path& UserFilesDir() { return RunUserDir(); }

const char* ProcessEnv(const char* name) { return std::getenv(name); }

bool HoldsDataPack(const fs::path& dir) {
    std::error_code ec;
    return IsDir(dir / "Data") || fs::is_regular_file(dir / "resource.pak", ec);
}

fs::path FindDataDir(const fs::path& programDir) {
    if (HoldsDataPack(programDir)) return programDir;
    const fs::path installed = programDir.parent_path() / "share" / kAppFolder;
    // For /usr/bin the candidate is /usr/share/mowiaki; it is tried only when the folder is named
    // "bin".
    if (programDir.filename() == "bin" && HoldsDataPack(installed)) return installed;
    return programDir;
}

fs::path XdgUserDir(const EnvLookup& env) {
    const char* xdg = env("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is ignored in favour of the home folder.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / kAppFolder;
    const fs::path home = HomeDir(env);
    if (home.empty()) return {};
    return home / ".local" / "share" / kAppFolder;
}

fs::path ChooseUserDir(const fs::path& programDir, const fs::path& dataDir, bool programDirWritable,
                       const EnvLookup& env) {
    if (dataDir == programDir && programDirWritable) return programDir;
    const fs::path xdg = XdgUserDir(env);
    // With no home at all there is nowhere better than the program folder; its failure is shown.
    return xdg.empty() ? programDir : xdg;
}

// Needs both write and search permission on the folder, as access reports them for the real user.
bool IsWritableDir(const fs::path& dir) { return IsDir(dir) && access(dir.c_str(), W_OK | X_OK) == 0; }

FileLocations LocateFiles(const fs::path& programDir, const EnvLookup& env) {
    FileLocations where;
    where.DataDir = FindDataDir(programDir);
    where.UserDir = ChooseUserDir(programDir, where.DataDir, IsWritableDir(programDir), env);
    return where;
}

bool MakeUserDir(const fs::path& dir, std::string* error) {
    if (IsDir(dir)) return true;
    std::error_code ec;
    if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
    // Parents come from create_directories, with its errors ignored. Only the last folder gets
    // mode 0700, which the umask can narrow. EEXIST is accepted, and the check below then refuses
    // an existing non-folder, such as a plain file of that name.
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        if (error) *error = "nie można utworzyć folderu „" + dir.string() + "” (" + std::strerror(errno) + ")";
        return false;
    }
    if (!IsDir(dir)) {
        if (error) *error = "„" + dir.string() + "” nie jest folderem";
        return false;
    }
    return true;
}
