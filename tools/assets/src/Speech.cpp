/*
 * Turns text into finished speech. Speak runs the synthesiser through RunCapturing, parses the
 * WAVE bytes it writes to standard output and passes the sound to Finish. Finish resamples to
 * 22050 Hz with ToRate, trims the quiet ends, scales to the wanted peak and pads both ends with
 * silence. A failure at any step throws std::runtime_error.
 */
#include "Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace assets {

namespace {

// Output rate of every finished sound: ToRate resamples to it and Finish stamps it on the result.
constexpr int kRate = 22050;

// Runs the program and returns what it writes to its standard output.
std::vector<uint8_t> RunCapturing(const std::vector<std::string>& argv) {
    int pipeEnds[2];
    // Both ends are close-on-exec so the child inherits neither; the dup2 copy onto its standard
    // output does not carry that flag.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t child = 0;
    // args[0] is taken as a path with no PATH search. args points into the strings of argv, which
    // stay alive across the call.
    const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or read below would never see end of file after the
    // child exits.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot run " + argv[0]);
    }
    std::vector<uint8_t> output;
    uint8_t buffer[65536];
    for (;;) {
        // Reads until end of file and retries reads interrupted by a signal; any other error ends
        // the loop with what was read so far.
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0) output.insert(output.end(), buffer, buffer + n);
        else if (n == 0 || errno != EINTR) break;
    }
    close(pipeEnds[0]);
    int status = 0;
    // Reaps the child and retries on EINTR. The pipe is fully drained first, so a child with a lot
    // of output never blocks on a full pipe while the parent waits.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(argv[0] + " failed");
    return output;
}

// Linear interpolation: each output sample blends the two source samples around position at, which
// advances by step. For 16000 Hz, step is about 0.726; at 0.726 gives i 0 and f 0.726, so the
// sample is 27% of Samples[0] plus 73% of Samples[1]. The loop stops before the last index so that
// i + 1 stays in range, and a one-sample sound gives an empty vector.
std::vector<int16_t> ToRate(const PcmSound& sound) {
    if (sound.SampleRate == kRate || sound.Samples.empty()) return sound.Samples;
    std::vector<int16_t> out;
    const double step = static_cast<double>(sound.SampleRate) / kRate;
    for (double at = 0; at < sound.Samples.size() - 1; at += step) {
        const size_t i = static_cast<size_t>(at);
        const double f = at - i;
        out.push_back(static_cast<int16_t>(std::lround(sound.Samples[i] * (1 - f) + sound.Samples[i + 1] * f)));
    }
    return out;
}

}  // namespace

// The text travels as a single argument-vector element, and the result is finished with the
// default 50 ms pad and -1 dBFS peak.
PcmSound Speak(const std::filesystem::path& espeak, const std::string& utf8Text, const VoiceSettings& voice) {
    const std::vector<uint8_t> wav = RunCapturing(
        {espeak.string(), "-v", voice.Voice, "-s", std::to_string(voice.WordsPerMinute), "--stdout", utf8Text});
    const auto sound = ParseWav(wav);
    if (!sound || sound->Samples.empty()) throw std::runtime_error("no speech for \"" + utf8Text + "\"");
    return Finish(*sound);
}

PcmSound Finish(const PcmSound& raw, int padMs, double peakDbfs) {
    const std::vector<int16_t> samples = ToRate(raw);
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    PcmSound out;
    out.SampleRate = kRate;
    // With the defaults, pad is 22050 * 50 / 1000 = 1102 samples (integer division) at each end.
    const size_t pad = static_cast<size_t>(kRate) * padMs / 1000;
    // All-zero input has nothing to trim or scale and becomes pure silence the length of both
    // pads.
    if (peak == 0) {
        out.Samples.assign(2 * pad, 0);
        return out;
    }
    // Silence is anything below 2% of the peak; the first and last louder samples bound the speech.
    const int threshold = std::max(64, peak / 50);
    // The threshold never drops below 64: a peak of 10000 gives 200, and any peak below 3200 uses
    // 64.
    const auto loud = [threshold](int16_t s) { return std::abs(static_cast<int>(s)) > threshold; };
    // first is the index of the first loud sample and last that of the last loud one, counted back
    // from the end; only the samples between them, inclusive, are kept.
    const size_t first = static_cast<size_t>(std::find_if(samples.begin(), samples.end(), loud) - samples.begin());
    const size_t last = samples.size() - 1 -
                        static_cast<size_t>(std::find_if(samples.rbegin(), samples.rend(), loud) - samples.rbegin());
    // Scales the loudest sample to the target level. At -1 dBFS the target is 32767 * 0.891, about
    // 29204, so a peak of 10000 gives a gain of about 2.92.
    const double gain = 32767.0 * std::pow(10.0, peakDbfs / 20.0) / peak;
    out.Samples.assign(pad, 0);
    for (size_t i = first; i <= last; ++i) {
        // The clamp keeps rounded values inside the int16 range.
        out.Samples.push_back(static_cast<int16_t>(std::lround(std::clamp(samples[i] * gain, -32768.0, 32767.0))));
    }
    out.Samples.insert(out.Samples.end(), pad, 0);
    return out;
}

}  // namespace assets
