// Where the end-to-end drivers find the built game when they run inside the benchmarks: the pack
// the program benchmarks use ($MOWIAKI_GAME_DIR or build/), found at run time, because the bench
// tree is configured without a pack of its own. What the drivers write (their photographs) goes
// into the bench tree.
#include "BenchProgram.h"
#include "support/Paths.h"

namespace testsupport {

std::filesystem::path GameDir() { return benchprogram::GamePack(); }
std::filesystem::path SourceDir() { return MOWIAKI_SOURCE_DIR; }
std::filesystem::path BuildDir() { return MOWIAKI_BUILD_DIR; }

}  // namespace testsupport
