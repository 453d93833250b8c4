#include "platform/AudioFile.h"

#include <fcntl.h>
#include <samplerate.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace plat {

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

// The highest rate of ordinary recordings (a phone's, a studio's).
constexpr int kHighRate = 48000;

// Adds a block of interleaved frames to the mono samples, so only one channel's worth is ever
// held whatever the file's channel count.
void MixDownInto(const float* interleaved, sf_count_t frames, int channels, std::vector<float>& mono) {
    for (sf_count_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += interleaved[i * channels + c];
        mono.push_back(sum / static_cast<float>(channels));
    }
}

bool Convert(const std::vector<float>& in, int fromRate, int toRate, std::vector<float>& out) {
    if (fromRate == toRate || in.empty()) {
        out = in;
        return true;
    }
    const double ratio = static_cast<double>(toRate) / fromRate;
    out.assign(static_cast<size_t>(static_cast<double>(in.size()) * ratio) + 64, 0.0f);
    SRC_DATA data{};
    data.data_in = in.data();
    data.input_frames = static_cast<long>(in.size());
    data.data_out = out.data();
    data.output_frames = static_cast<long>(out.size());
    data.src_ratio = ratio;
    // Far above what speech needs, the filter of the medium quality grows long and takes seconds;
    // the fastest one is still clean far beyond the word's band.
    const int quality = fromRate > kHighRate ? SRC_SINC_FASTEST : SRC_SINC_MEDIUM_QUALITY;
    if (src_simple(&data, quality, 1) != 0) return false;
    out.resize(static_cast<size_t>(data.output_frames_gen));
    return true;
}

// Opened without waiting and looked at once open: a pipe or a device named like a sound file
// would block the decoder for good. The library takes the descriptor over.
SndFilePtr OpenRegularSoundFile(const std::string& path, SF_INFO& info) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return SndFilePtr(sf_open_fd(fd, SFM_READ, &info, SF_TRUE));
}

}  // namespace

AudioReadResult ReadAudioFile(const std::string& path, int rate, double maxSeconds, DecodedAudio& out) {
    SF_INFO info{};
    SndFilePtr file = OpenRegularSoundFile(path, info);
    if (!file) return AudioReadResult::NotAudio;
    out.SourceRate = info.samplerate;
    out.SourceChannels = info.channels;
    if (info.channels < 1 || info.samplerate < 1000) return AudioReadResult::NotAudio;
    // Told by the header alone, before anything is decoded: what a spoken word never needs.
    if (info.channels > kMaxAudioChannels || info.samplerate > kMaxAudioRate) return AudioReadResult::Unsuitable;
    // The header's length is checked first; a stream that tells none (0 frames) is held to the
    // limit while it is read.
    const sf_count_t maxFrames = static_cast<sf_count_t>(maxSeconds * info.samplerate);
    if (info.frames > maxFrames) return AudioReadResult::TooLong;
    // Float reading scales every integer format to -1..1.
    sf_command(file.get(), SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    constexpr sf_count_t kBlockFrames = 4096;
    std::vector<float> block(static_cast<size_t>(kBlockFrames * info.channels));
    std::vector<float> mono;
    // Grown once to what the header declares (within the limit), not by doubling.
    if (info.frames > 0) mono.reserve(static_cast<size_t>(info.frames));
    sf_count_t framesRead = 0;
    while (true) {
        const sf_count_t got = sf_readf_float(file.get(), block.data(), kBlockFrames);
        if (got <= 0) break;
        framesRead += got;
        if (framesRead > maxFrames) return AudioReadResult::TooLong;
        MixDownInto(block.data(), got, info.channels, mono);
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR && framesRead == 0) return AudioReadResult::Failed;
    std::vector<float> converted;
    if (!Convert(mono, info.samplerate, rate, converted)) return AudioReadResult::Failed;
    out.Samples = std::move(converted);
    return AudioReadResult::Ok;
}

}  // namespace plat
