/*
 * Adapts PcmSound to the platform wave code: reading accepts only 16-bit files and keeps their
 * first channel, and writing produces mono 16-bit at the sound's rate.
 */
#include "WavFile.h"

#include "platform/WaveFile.h"

namespace assets {

std::optional<PcmSound> ParseWav(const std::vector<uint8_t>& file) {
    plat::WaveData wave;
    if (!plat::ParseWave(file.data(), file.size(), wave) || wave.BitsPerSample != 16) return std::nullopt;
    return PcmSound{wave.SampleRate, plat::FirstChannel16(wave)};
}

std::vector<uint8_t> EncodeWav(const PcmSound& sound) { return plat::EncodeWave(plat::MonoWave16(sound.Samples, sound.SampleRate)); }

}  // namespace assets
