// RIFF WAVE PCM files: reading (for playback) and writing (recordings, the own voice, the sounds
// a test makes). Every wave file is encoded here and written whole through the whole-file writer,
// so a failed write never spoils an older file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/WholeFile.h"

namespace plat {

struct WaveData {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;  // 8 (unsigned) or 16 (signed little-endian)
    std::vector<uint8_t> Samples;
    // The format chunk also carries the size of its (empty) extension: 18 bytes instead of 16,
    // a 46-byte header, as the recorder's own files have it.
    bool ExtensionSize = false;

    int BlockAlign() const { return Channels * (BitsPerSample / 8); }
    int64_t DurationMs() const;
};

// False (with a reason) for anything but a readable RIFF WAVE file of 8- or 16-bit PCM with one
// or two channels. A data chunk longer than the file is cut to what is there.
bool ParseWave(const uint8_t* data, size_t size, WaveData& out, std::string* error = nullptr);
// A regular file of at most kMaxWaveFileBytes, read without ever blocking (see ReadWholeFile).
bool LoadWaveFile(const std::string& path, WaveData& out, std::string* error = nullptr);
// Six minutes of CD sound; the program's own recordings are a small part of it.
inline constexpr size_t kMaxWaveFileBytes = 64u << 20;
// Mono 16-bit samples as a wave of the given rate.
WaveData MonoWave16(std::span<const int16_t> samples, int sampleRate, bool extensionSize = false);
// The samples of a 16-bit wave's first channel (of a mono wave, all of them): MonoWave16 undone.
// Empty for a wave of another sample size.
std::vector<int16_t> FirstChannel16(const WaveData& wave);
// The header alone, for a data chunk of dataBytes.
std::vector<uint8_t> EncodeWaveHeader(int channels, int sampleRate, int bitsPerSample, uint32_t dataBytes, bool extensionSize);
std::vector<uint8_t> EncodeWave(const WaveData& wave);
// Replaces what lies at path with the encoded wave (see ReplaceFileWhole; Keep for a file where
// the user's links and devices must stay). False with the errno in *error.
bool SaveWaveFile(const std::string& path, const WaveData& wave, ExistingTarget existing = ExistingTarget::Replace,
                  int* error = nullptr);

}  // namespace plat
