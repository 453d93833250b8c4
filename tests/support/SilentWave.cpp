/*
 * Writes ms milliseconds of zero samples as a mono 16-bit 22050 Hz file (500 ms is 11025 samples)
 * and returns its path even when saving failed.
 */
#include "support/SilentWave.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/WaveFile.h"

namespace testsupport {

std::string SilentWave(const TempDir& dir, const std::string& name, int ms) {
    const std::vector<int16_t> silence(static_cast<size_t>(22050) * ms / 1000, 0);
    const std::string path = (dir / name).string();
    EXPECT_TRUE(plat::SaveWaveFile(path, plat::MonoWave16(silence, 22050)));
    return path;
}

}  // namespace testsupport
