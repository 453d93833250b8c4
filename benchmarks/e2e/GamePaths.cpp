// Where the end-to-end drivers find the built game when they run inside the benchmarks: the pack
// the program benchmarks use ($MOWIAKI_GAME_DIR or build/), found at run time, because the bench
// tree is configured without a pack of its own.
#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include "BenchProgram.h"
#include "support/Paths.h"

namespace testsupport {

std::filesystem::path GameDir() { return benchprogram::GamePack(); }

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mowiaki-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
