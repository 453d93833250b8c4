// Files of the user's folder read and written whole, the way a real machine needs: a read never
// opens a folder, a pipe or a device as data (nothing hangs, nothing odd is read), and a write goes
// into a new file beside the target, flushed to disk and renamed over the target only when it is
// complete, so a full disk or a crash leaves the old content as it was and no torn file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

enum class ReadResult {
    Ok,
    Missing,   // nothing at the path (or a link to nothing)
    NotAFile,  // a folder, a pipe, a device or a socket
    TooLarge,  // more than the caller's limit
    Failed,    // could not be read (permissions, an I/O error)
};

// Reads a regular file, or one a link names, of at most maxBytes.
ReadResult ReadWholeFile(const std::filesystem::path& path, size_t maxBytes, std::string& out);

// Replaces what lies at path with bytes. A link at path is replaced, never followed, so a write
// stays in the target's folder; a folder at path is refused (EISDIR). False with the errno of the
// failure in *error.
bool ReplaceFileWhole(const std::filesystem::path& path, std::string_view bytes, int* error = nullptr);

// Removes the temporary files that writers killed before their rename left in folder.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// Faults a test makes the following writes meet, as real machines do.
struct WriteFaults {
    int64_t FailAfterBytes = -1;    // a write past this many bytes of one file fails (EIO)
    bool DiskFull = false;          // the flush to disk reports a full disk (ENOSPC)
    bool StopBeforeRename = false;  // the writer stops after the flush as if killed: no rename,
                                    // no clean-up
};
WriteFaults& InjectedWriteFaults();

}  // namespace plat
