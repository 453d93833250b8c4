// RIFF WAVE files of 16-bit PCM: reading what the speech synthesiser writes and writing the
// pack's sounds (mono, 22050 Hz, no extra chunks).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace assets {

struct PcmSound {
    int SampleRate = 22050;
    std::vector<int16_t> Samples;  // mono
};

// Reads a 16-bit PCM WAVE file's first channel; nullopt when it is not one.
std::optional<PcmSound> ParseWav(const std::vector<uint8_t>& file);
// The program's own wave encoder, so the pack's sounds are written like every other wave.
std::vector<uint8_t> EncodeWav(const PcmSound& sound);

}  // namespace assets
