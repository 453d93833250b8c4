// The small text files of a child's profile, read and replaced whole through the platform's
// whole-file reader and writer, with the reason of a failure as text for the therapist, and the
// key=value lines they hold.
#pragma once

#include <filesystem>
#include <map>
#include <string>

// False with a reason when the file could not be replaced; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string* error = nullptr);

// Reads the whole file into text; false when it is missing, unreadable or longer than limit.
bool ReadSmallFile(const std::filesystem::path& file, std::string& text, size_t limit = 64 * 1024);

// The key=value lines of a text: the first '=' splits; lines starting with '#' and lines without
// '=' are left out; a later line wins.
std::map<std::string, std::string> ParseKeyValueLines(const std::string& text);
