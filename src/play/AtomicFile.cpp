/*
 * Passes profile files to the platform's whole-file reader and writer, and turns the errno of a
 * failed write into a Polish sentence that names the file.
 */
#include "play/AtomicFile.h"

#include "platform/SystemError.h"
#include "platform/WholeFile.h"

namespace fs = std::filesystem;

bool WriteFileAtomically(const fs::path& file, const std::string& text, std::string* error) {
    int failure = 0;
    if (plat::ReplaceFileWhole(file, text, &failure)) return true;
    if (error) *error = "Nie można zapisać pliku " + file.string() + ": " + plat::SystemErrorText(failure) + ".";
    return false;
}

// Any result other than Ok, including TooLarge, gives false.
bool ReadSmallFile(const fs::path& file, std::string& text, size_t limit) {
    return plat::ReadWholeFile(file, limit, text) == plat::ReadResult::Ok;
}
