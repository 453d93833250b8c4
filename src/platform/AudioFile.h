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
    Unsuitable,  // more channels or a higher rate than any recording of a word; nothing decoded
    Failed,    // the file is a sound but could not be decoded or converted
};

struct DecodedAudio {
    int SourceRate = 0;
    int SourceChannels = 0;
    std::vector<float> Samples;  // mono, -1 to 1, at the rate asked for
};

// A recording of a spoken word never needs more.
inline constexpr int kMaxAudioChannels = 8;
inline constexpr int kMaxAudioRate = 192000;

// Reads the file, mixes its channels down to one block by block and converts it to rate. A file
// longer than maxSeconds, or with more channels or a higher rate than the limits above, is refused
// from its header alone, so whatever a file declares costs neither memory nor time. SourceRate
// and SourceChannels are set whenever the header could be read.
AudioReadResult ReadAudioFile(const std::string& path, int rate, double maxSeconds, DecodedAudio& out);

}  // namespace plat
