/*
 * Decides whether an output path would land on a file the program keeps. HoldsKeptData checks for
 * the statistics file name both as given and after resolving. It then compares the resolved path
 * with the fixed files of the resolved user folder, and tests whether the path lies inside one of
 * that folder's data folders.
 */
#include "root/KeptDataFiles.h"

#include <algorithm>
#include <system_error>

#include "content/OwnVoice.h"
#include "play/AttemptStore.h"
#include "play/ChildProfiles.h"
#include "recording/CNagData.h"
#include "root/FileLocations.h"

namespace {

namespace fs = std::filesystem;

// Links and ".." resolved as far as the path exists, so no spelling of a kept file slips past.
fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return path.lexically_normal();
    const fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : resolved;
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, so /u/Nagrane/a.wav lies within /u/Nagrane but /u/Nagrane2
    // does not.
    const auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

}  // namespace

bool HoldsKeptData(const fs::path& target, const fs::path& userDir) {
    // Checked before resolving, so a file with this name is refused in any folder, even one that
    // does not exist.
    if (target.filename() == kStatFileName) return true;
    const fs::path at = Resolved(target);
    if (at.filename() == kStatFileName) return true;
    const fs::path user = Resolved(userDir);
    for (const char* file : {kProgramSettingsFile, kAttemptsFile, kDamagedAttemptsFile})
        if (at == user / file) return true;
    for (const char* folder : {kChildrenFolder, CNagData::kFolder, kOwnVoiceFolder, kAttemptRecordingsFolder})
        if (IsWithin(at, user / folder)) return true;
    return false;
}
