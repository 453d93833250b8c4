// Replaces a small file whole: the text goes into a temporary file beside it, is flushed to the
// disk and then renamed over the old one, so a crash or a full disk never leaves half a file.
#pragma once

#include <filesystem>
#include <string>

// False with a reason when the file could not be replaced; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string* error = nullptr);

// Reads the whole file into text; false when it is missing, unreadable or longer than limit.
bool ReadSmallFile(const std::filesystem::path& file, std::string& text, size_t limit = 64 * 1024);
