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

std::vector<float> MixDown(const std::vector<float>& interleaved, int channels) {
    if (channels == 1) return interleaved;
    std::vector<float> mono(interleaved.size() / static_cast<size_t>(channels));
    for (size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += interleaved[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        mono[i] = sum / static_cast<float>(channels);
    }
    return mono;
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
    if (src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1) != 0) return false;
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
    if (info.channels < 1 || info.samplerate < 1000 || info.samplerate > 384000) return AudioReadResult::NotAudio;
    // The header's length is checked first; a stream that tells none (0 frames) is held to the
    // limit while it is read.
    const sf_count_t maxFrames = static_cast<sf_count_t>(maxSeconds * info.samplerate);
    if (info.frames > maxFrames) return AudioReadResult::TooLong;
    // Float reading scales every integer format to -1..1.
    sf_command(file.get(), SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    std::vector<float> interleaved;
    std::vector<float> block(4096 * static_cast<size_t>(info.channels));
    sf_count_t framesRead = 0;
    while (true) {
        const sf_count_t got = sf_readf_float(file.get(), block.data(), 4096);
        if (got <= 0) break;
        framesRead += got;
        if (framesRead > maxFrames) return AudioReadResult::TooLong;
        interleaved.insert(interleaved.end(), block.begin(), block.begin() + got * info.channels);
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR && framesRead == 0) return AudioReadResult::Failed;
    DecodedAudio result;
    result.SourceRate = info.samplerate;
    result.SourceChannels = info.channels;
    if (!Convert(MixDown(interleaved, info.channels), info.samplerate, rate, result.Samples))
        return AudioReadResult::Failed;
    out = std::move(result);
    return AudioReadResult::Ok;
}

}  // namespace plat
