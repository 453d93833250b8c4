// Writes a finished text file in one piece: into a new file beside it first, flushed, then renamed
// over the target, so that a failed write never leaves half a report or spoils an older one. A
// target that is a device or a pipe (/dev/stdout, /dev/null) is written through, never replaced;
// a link keeps pointing at the file it names.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace report {

// False with a message (in Polish) when the file cannot be written.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view content, std::string* error);

// Takes the text piece by piece; false when it could not be written.
using TextSink = std::function<bool(std::string_view piece)>;
// The same for a text made while it is written, so that it need not be held whole: produce gives
// every piece to the sink and returns false when it cannot finish (its own reason untold, error
// left empty); then the target stays as it was, unless it is a device or a pipe.
bool WriteFileFrom(const std::filesystem::path& path, const std::function<bool(const TextSink&)>& produce,
                   std::string* error);

// True when path names the file protected (the same file, or one that cannot be told apart),
// so that an output never overwrites the statistics.
bool IsSameFile(const std::filesystem::path& path, const std::filesystem::path& protectedFile);

}  // namespace report
