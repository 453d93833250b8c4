#include "support/Paths.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace testsupport {

std::filesystem::path SourceDir() { return MOWIAKI_SOURCE_DIR; }
std::filesystem::path BuildDir() { return MOWIAKI_BUILD_DIR; }
std::filesystem::path GameDir() { return MOWIAKI_GAME_DIR; }

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mowiaki-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
