#include "WavFile.h"

#include <cstring>

#include "platform/WaveFile.h"

namespace assets {

namespace {
uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t ReadU16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
}  // namespace

std::optional<PcmSound> ParseWav(const std::vector<uint8_t>& file) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    int channels = 0, bits = 0, rate = 0;
    size_t at = 12;
    while (at + 8 <= file.size()) {
        const uint32_t size = ReadU32(file, at + 4);
        const size_t body = at + 8;
        // The synthesiser streams to a pipe and may leave the data size at its maximum.
        const size_t available = file.size() - body;
        const size_t length = size > available ? available : size;
        if (std::memcmp(file.data() + at, "fmt ", 4) == 0 && length >= 16) {
            if (ReadU16(file, body) != 1) return std::nullopt;  // PCM only
            channels = ReadU16(file, body + 2);
            rate = static_cast<int>(ReadU32(file, body + 4));
            bits = ReadU16(file, body + 14);
        } else if (std::memcmp(file.data() + at, "data", 4) == 0) {
            if (channels < 1 || bits != 16) return std::nullopt;
            PcmSound sound;
            sound.SampleRate = rate;
            const size_t frame = static_cast<size_t>(channels) * 2;
            for (size_t i = 0; i + frame <= length; i += frame) {
                sound.Samples.push_back(static_cast<int16_t>(ReadU16(file, body + i)));
            }
            return sound;
        }
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

std::vector<uint8_t> EncodeWav(const PcmSound& sound) { return plat::EncodeWave(plat::MonoWave16(sound.Samples, sound.SampleRate)); }

}  // namespace assets
