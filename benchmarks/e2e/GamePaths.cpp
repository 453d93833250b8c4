// Where the end-to-end drivers find the built game when they run inside the benchmarks: the pack
// the program benchmarks use ($MOWIAKI_GAME_DIR or build/), found at run time, because the bench
// tree is configured without a pack of its own.
#include "BenchProgram.h"
#include "support/Paths.h"

namespace testsupport {

std::filesystem::path GameDir() { return benchprogram::GamePack(); }

}  // namespace testsupport
