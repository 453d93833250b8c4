// Sound files in other wave formats turned into the recordings' own (mono, 16-bit, 22050 Hz) by
// SDL's wave reader and converter: stereo, other rates, 8-, 24- and 32-bit, float, and the
// compressed wave formats SDL reads, so a recording copied in from elsewhere still plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

// False when the bytes are not a wave file SDL can read. Keeps at most maxSamples samples.
bool ConvertToRecordingFormat(std::string_view bytes, size_t maxSamples, std::vector<int16_t>& out);

}  // namespace plat
