// The temporary folder of a test or a benchmark run: the same for both trees, which differ only
// in where they find the built game (Paths.cpp for the tests, benchmarks/e2e/GamePaths.cpp).
#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include "support/Paths.h"

namespace testsupport {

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
