/*
 * Reads a wave file held in memory with SDL's loader, then runs its samples through an SDL audio
 * stream that converts them to mono signed 16-bit at RecordingDevice::kSampleRate. RAII holders
 * free the decoded buffer and the stream on every return. Input goes in 64 KiB pieces with a drain
 * after each, stopping early once maxSamples are kept.
 */
#include "platform/WaveConvert.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "platform/RecordingDevice.h"

namespace plat {

namespace {

struct WaveBuffer {
    ~WaveBuffer() {
        if (data) SDL_FreeWAV(data);
    }
    Uint8* data = nullptr;
    Uint32 length = 0;
};

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// Takes what the stream has converted so far, up to the limit; false once the limit is reached.
bool Drain(SDL_AudioStream* stream, size_t maxSamples, std::vector<int16_t>& out) {
    int16_t block[4096];
    while (out.size() < maxSamples) {
        const int got = SDL_AudioStreamGet(stream, block, sizeof block);
        if (got <= 0) return true;
        const size_t samples = std::min(static_cast<size_t>(got) / sizeof(int16_t), maxSamples - out.size());
        out.insert(out.end(), block, block + samples);
    }
    return false;
}

}  // namespace

bool ConvertToRecordingFormat(std::string_view bytes, size_t maxSamples, std::vector<int16_t>& out) {
    out.clear();
    // SDL_RWFromConstMem takes an int size, so larger inputs are refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_AudioSpec spec{};
    WaveBuffer wave;
    // With freesrc set to 1 the loader closes rw itself, on failure too.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &wave.data, &wave.length)) return false;
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, RecordingDevice::kSampleRate));
    if (!stream) return false;
    // Fed in pieces, so that a long file never needs its whole conversion in memory at once.
    constexpr Uint32 kPiece = 1 << 16;
    for (Uint32 at = 0; at < wave.length;) {
        const Uint32 piece = std::min(kPiece, wave.length - at);
        if (SDL_AudioStreamPut(stream.get(), wave.data + at, static_cast<int>(piece)) != 0) return false;
        at += piece;
        // Reaching the limit counts as success; the kept samples stay in out.
        if (!Drain(stream.get(), maxSamples, out)) return true;
    }
    if (SDL_AudioStreamFlush(stream.get()) != 0) return false;
    Drain(stream.get(), maxSamples, out);
    return true;
}

}  // namespace plat
