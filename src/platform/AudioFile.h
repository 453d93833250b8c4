// Reading a sound file of any common kind (WAV, FLAC, Ogg Vorbis, MP3; any rate and channel count)
// as mono samples at the recorder's rate, so that a therapist's phone recording can become a word
// sound. Decoding and rate conversion are left to libsndfile and libsamplerate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

enum class AudioReadResult {
    Ok,
    NotAudio,  // missing, unreadable, or not a sound file a library knows
    TooLong,   // longer than the caller's limit; nothing was decoded
    Failed,    // the file is a sound but could not be decoded or converted
};

struct DecodedAudio {
    int SourceRate = 0;
    int SourceChannels = 0;
    std::vector<float> Samples;  // mono, -1 to 1, at the rate asked for
};

// Reads the file, mixes its channels down to one and converts it to rate. A file longer than
// maxSeconds is refused from its header alone, so a huge file costs no memory.
AudioReadResult ReadAudioFile(const std::string& path, int rate, double maxSeconds, DecodedAudio& out);

}  // namespace plat
