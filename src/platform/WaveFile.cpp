/*
 * Reads and writes PCM wave files with explicit little-endian byte handling. ParseWave walks the
 * RIFF chunk list until a data chunk follows a format chunk, and LoadWaveFile feeds it the bytes
 * of the size-limited reader. MonoWave16 and FirstChannel16 convert between 16-bit samples and the
 * byte form WaveData keeps. EncodeWave puts a header before those bytes, and SaveWaveFile hands
 * the result to the whole-file writer.
 */
#include "platform/WaveFile.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace plat {

namespace {

// The top byte is widened to uint32_t before its shift so it never moves into int's sign bit.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

int64_t WaveData::DurationMs() const {
    const int align = BlockAlign();
    if (align <= 0 || SampleRate <= 0) return 0;
    // One frame holds a sample of every channel: 88200 bytes of 16-bit stereo at 44100 Hz are
    // 22050 frames, 500 ms.
    const int64_t frames = static_cast<int64_t>(Samples.size()) / align;
    return frames * 1000 / SampleRate;
}

bool ParseWave(const uint8_t* data, size_t size, WaveData& out, std::string* error) {
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF WAVE file");
    WaveData wave;
    bool haveFormat = false;
    size_t pos = 12;
    // A chunk is an 8-byte header, a four-byte id then a little-endian length, followed by that
    // many bytes.
    while (pos + 8 <= size) {
        const uint8_t* chunk = data + pos;
        const uint32_t length = Le32(chunk + 4);
        // Counts only the bytes after this header, so a length above it means the file was cut
        // short.
        const size_t available = size - (pos + 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || available < 16) return Fail(error, "short format chunk");
            const uint8_t* f = chunk + 8;
            uint16_t tag = Le16(f);
            // In the extensible layout the real format code opens the subformat field 24 bytes in;
            // it is read only when that field exists.
            if (tag == kFormatExtensible && length >= 40 && available >= 40) tag = Le16(f + 24);
            if (tag != kFormatPcm) return Fail(error, "not PCM");
            wave.Channels = Le16(f + 2);
            wave.SampleRate = static_cast<int>(Le32(f + 4));
            wave.BitsPerSample = Le16(f + 14);
            if (wave.Channels < 1 || wave.Channels > 2) return Fail(error, "unsupported channel count");
            if (wave.BitsPerSample != 8 && wave.BitsPerSample != 16) return Fail(error, "unsupported sample size");
            if (wave.SampleRate < 1000 || wave.SampleRate > 192000) return Fail(error, "unsupported sample rate");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // BlockAlign needs the format, and only the first data chunk is taken.
            if (!haveFormat) return Fail(error, "data before format");
            // A recording cut short keeps the samples that are there.
            size_t bytes = std::min<size_t>(length, available);
            // Rounded down to whole frames: 1003 bytes of 16-bit stereo keep 1000.
            bytes -= bytes % wave.BlockAlign();
            wave.Samples.assign(chunk + 8, chunk + 8 + bytes);
            out = std::move(wave);
            return true;
        }
        if (length > available) break;
        // Odd lengths are padded to even: a length of 7 moves on 8 + 7 + 1 = 16 bytes.
        pos += 8 + static_cast<size_t>(length) + (length & 1);
    }
    return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

// Through the guarded reader: a pipe, a device or a folder named like a sound is refused at once
// instead of blocking the window thread, and a huge file is refused before it is read.
bool LoadWaveFile(const std::string& path, WaveData& out, std::string* error) {
    std::string bytes;
    switch (ReadWholeFile(path, kMaxWaveFileBytes, bytes)) {
        case ReadResult::Ok: break;
        case ReadResult::Missing: return Fail(error, "no such file");
        case ReadResult::NotAFile: return Fail(error, "not a regular file");
        case ReadResult::TooLarge: return Fail(error, "too large for a sound of the program");
        case ReadResult::Failed: return Fail(error, "cannot read the file");
    }
    return ParseWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, error);
}

WaveData MonoWave16(std::span<const int16_t> samples, int sampleRate, bool extensionSize) {
    WaveData wave;
    wave.Channels = 1;
    wave.SampleRate = sampleRate;
    wave.BitsPerSample = 16;
    wave.ExtensionSize = extensionSize;
    wave.Samples.resize(samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The cast keeps the two's-complement bits, so -2 is stored low byte first as 0xFE, 0xFF.
        const auto v = static_cast<uint16_t>(samples[i]);
        wave.Samples[2 * i] = static_cast<uint8_t>(v & 0xFF);
        wave.Samples[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    return wave;
}

std::vector<int16_t> FirstChannel16(const WaveData& wave) {
    if (wave.BitsPerSample != 16 || wave.Channels < 1) return {};
    // Never 0 here: 16 bits and at least one channel make it 2 per channel; a partial last frame
    // is dropped.
    const auto align = static_cast<size_t>(wave.BlockAlign());
    std::vector<int16_t> samples(wave.Samples.size() / align);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(Le16(&wave.Samples[i * align]));
    return samples;
}

std::vector<uint8_t> EncodeWaveHeader(int channels, int sampleRate, int bitsPerSample, uint32_t dataBytes, bool extensionSize) {
    const uint32_t formatBytes = extensionSize ? 18 : 16;
    const int blockAlign = channels * (bitsPerSample / 8);
    std::vector<uint8_t> out;
    out.reserve(28 + formatBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts all after its own 8 bytes: 4 for WAVE, 8 for each chunk header and the
    // padded data, hence 20 + formatBytes.
    Put32(out, 20 + formatBytes + dataBytes + (dataBytes & 1));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, formatBytes);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second: mono 16-bit at 22050 Hz gives 44100.
    Put32(out, static_cast<uint32_t>(sampleRate * blockAlign));
    Put16(out, static_cast<uint16_t>(blockAlign));
    Put16(out, static_cast<uint16_t>(bitsPerSample));
    if (extensionSize) Put16(out, 0);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    return out;
}

std::vector<uint8_t> EncodeWave(const WaveData& wave) {
    const auto dataBytes = static_cast<uint32_t>(wave.Samples.size());
    std::vector<uint8_t> out = EncodeWaveHeader(wave.Channels, wave.SampleRate, wave.BitsPerSample, dataBytes, wave.ExtensionSize);
    out.reserve(out.size() + dataBytes + 1);
    out.insert(out.end(), wave.Samples.begin(), wave.Samples.end());
    // The pad byte that the odd length in the RIFF size already counts.
    if (dataBytes & 1) out.push_back(0);
    return out;
}

bool SaveWaveFile(const std::string& path, const WaveData& wave, ExistingTarget existing, int* error) {
    const std::vector<uint8_t> bytes = EncodeWave(wave);
    const std::string_view whole(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The lambda holds only a view; bytes stays alive until WriteFileWhole has returned.
    return WriteFileWhole(path, existing, [whole](const ByteSink& sink) { return sink(whole); }, error);
}

}  // namespace plat
