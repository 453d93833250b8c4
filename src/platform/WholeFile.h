// Files of the user's folder read and written whole, the way a real machine needs: a read never
// opens a folder, a pipe or a device as data (nothing hangs, nothing odd is read), and a write goes
// into a new file beside the target, flushed to disk and renamed over the target only when it is
// complete, so a full disk or a crash leaves the old content as it was and no torn file. Outputs
// the user names may also be a device or a pipe, which are written through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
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

// Reads a regular file, or one a link names, of at most maxBytes; out is empty unless Ok.
ReadResult ReadWholeFile(const std::filesystem::path& path, size_t maxBytes, std::string& out);

// Takes the bytes of a file piece by piece; false when they could not be written.
using ByteSink = std::function<bool(std::string_view piece)>;
// Gives every piece of a file to the sink; false when it cannot finish.
using ByteProducer = std::function<bool(const ByteSink&)>;

// What a write does with what already lies at the path.
enum class ExistingTarget {
    // The program's own files: whatever lies there is replaced. A link is replaced, never
    // followed, so a write stays in the target's folder.
    Replace,
    // A file the user names for an output: a device or a pipe is written through, never
    // replaced (a pipe nobody reads is refused at once); through a link, the file it names is
    // replaced and the link stays.
    Keep,
};

// Writes what produce gives as the whole new content of path. A folder at path is refused
// (EISDIR). False with the errno of the failure in *error, or 0 when produce gave up; a replaced
// file then stays as it was.
bool WriteFileWhole(const std::filesystem::path& path, ExistingTarget existing, const ByteProducer& produce, int* error = nullptr);

// Replaces what lies at path with bytes (ExistingTarget::Replace).
bool ReplaceFileWhole(const std::filesystem::path& path, std::string_view bytes, int* error = nullptr);

// An output file the user names (ExistingTarget::Keep), with the reason of a failure in Polish;
// when produce gives up without a reason the reason stays empty.
bool WriteOutputFile(const std::filesystem::path& path, std::string_view bytes, std::string* error);
bool WriteOutputFileFrom(const std::filesystem::path& path, const ByteProducer& produce, std::string* error);
// The reason WriteOutputFile gives for the errno of a failed write (empty for 0).
std::string OutputFailureText(const std::filesystem::path& path, int error);

// True when path names the file protected (the same file, or one that cannot be told apart),
// so that an output never overwrites a file the program keeps.
bool IsSameFile(const std::filesystem::path& path, const std::filesystem::path& protectedFile);

// The temporary file beside path that a write of path goes through.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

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
