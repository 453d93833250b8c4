// The wave reader behind word sounds and recordings, both of which can be replaced by hand:
// whatever it accepts must hold whole blocks of samples in a format it names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::WaveData wave;
    if (!plat::ParseWave(data, size, wave)) return 0;
    if (wave.Channels < 1 || wave.Channels > 2) std::abort();
    if (wave.BitsPerSample != 8 && wave.BitsPerSample != 16) std::abort();
    if (wave.Samples.size() > size) std::abort();
    (void)wave.DurationMs();
    return 0;
}
