/*
 * Thin wrappers over the platform's whole-file write and read that turn their results into a bool.
 */
#include "menu/AtomicFile.h"

#include <cstring>

#include "platform/WholeFile.h"

namespace fs = std::filesystem;

bool WriteFileAtomically(const fs::path& file, const std::string& text, std::string* error) {
    int failure = 0;
    if (plat::ReplaceFileWhole(file, text, &failure)) return true;
    // strerror turns the failure code into readable text.
    if (error) *error = file.string() + ": cannot write: " + std::strerror(failure);
    return false;
}

bool ReadSmallFile(const fs::path& file, std::string& text, size_t limit) {
    return plat::ReadWholeFile(file, limit, text) == plat::ReadResult::Ok;
}
