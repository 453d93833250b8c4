// RIFF WAVE files of 16-bit PCM through the program's own wave reader and writer: reading what
// the speech synthesiser writes and writing the pack's sounds (mono, 22050 Hz, no extra chunks).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace assets {

struct PcmSound {
    int SampleRate = 22050;
    std::vector<int16_t> Samples;  // mono
};

// The first channel of a 16-bit PCM WAVE file; nullopt when it is not one the program reads.
std::optional<PcmSound> ParseWav(const std::vector<uint8_t>& file);
std::vector<uint8_t> EncodeWav(const PcmSound& sound);

}  // namespace assets
