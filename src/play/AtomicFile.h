// The small text files of a child's profile, read and replaced whole through the platform's
// whole-file reader and writer, with the reason of a failure as text for the therapist.
#pragma once

#include <filesystem>
#include <string>

// False with a reason when the file could not be replaced; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string* error = nullptr);

// Reads the whole file into text; false when it is missing, unreadable or longer than limit.
bool ReadSmallFile(const std::filesystem::path& file, std::string& text, size_t limit = 64 * 1024);
