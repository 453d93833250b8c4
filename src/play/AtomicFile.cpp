#include "play/AtomicFile.h"

#include <sstream>

#include "platform/SystemError.h"
#include "platform/WholeFile.h"

namespace fs = std::filesystem;

bool WriteFileAtomically(const fs::path& file, const std::string& text, std::string* error) {
    int failure = 0;
    if (plat::ReplaceFileWhole(file, text, &failure)) return true;
    if (error) *error = "Nie można zapisać pliku " + file.string() + ": " + plat::SystemErrorText(failure) + ".";
    return false;
}

bool ReadSmallFile(const fs::path& file, std::string& text, size_t limit) {
    return plat::ReadWholeFile(file, limit, text) == plat::ReadResult::Ok;
}

std::map<std::string, std::string> ParseKeyValueLines(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        if (eq != std::string::npos && line.front() != '#') values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}
