// RIFF WAVE PCM files: reading (for playback) and writing (recordings).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct WaveData {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;  // 8 (unsigned) or 16 (signed little-endian)
    std::vector<uint8_t> Samples;

    int BlockAlign() const { return Channels * (BitsPerSample / 8); }
    int64_t DurationMs() const;
};

// False (with a reason) for anything but a readable RIFF WAVE file of 8- or 16-bit PCM with one
// or two channels. A data chunk longer than the file is cut to what is there.
bool ParseWave(const uint8_t* data, size_t size, WaveData& out, std::string* error = nullptr);
bool LoadWaveFile(const std::string& path, WaveData& out, std::string* error = nullptr);
std::vector<uint8_t> EncodeWave(const WaveData& wave);
bool SaveWaveFile(const std::string& path, const WaveData& wave);

}  // namespace plat
