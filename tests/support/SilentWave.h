// A sound file for the tests that play sounds: silence of a given length, mono 16-bit 22050 Hz,
// written into a test's temporary folder.
#pragma once

#include <string>

#include "support/Paths.h"

namespace testsupport {

// The path of the file written (the test fails when it cannot be written).
std::string SilentWave(const TempDir& dir, const std::string& name, int ms);

}  // namespace testsupport
