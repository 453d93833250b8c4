/*
 * Each folder comes from a macro the build defines when these sources are compiled.
 */
#include "support/Paths.h"

namespace testsupport {

std::filesystem::path SourceDir() { return MOWIAKI_SOURCE_DIR; }
std::filesystem::path BuildDir() { return MOWIAKI_BUILD_DIR; }
std::filesystem::path GameDir() { return MOWIAKI_GAME_DIR; }

}  // namespace testsupport
