#include "recording/WordVoice.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrame = kWordVoiceRate / 100;  // 10 ms
// The built-in word sounds measure about -16 dBFS by ActiveSpeechDb, with peaks at -1 dBFS.
constexpr double kTargetDb = -16.0;
constexpr double kCeiling = 0.891;  // -1 dBFS
constexpr double kKnee = 0.5;       // the limiter leaves everything below this untouched
constexpr double kMaxGainDb = 40.0;
// Anything quieter than this is no word, however quiet the room.
constexpr double kQuietestSpeechDb = -50.0;
constexpr double kQuietestRoomDb = -90.0;
constexpr int kMarginMs = 60;
constexpr int kFadeMs = 10;

double ToDb(double amplitude) { return amplitude > 1e-9 ? 20.0 * std::log10(amplitude) : -180.0; }
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

std::vector<double> FrameLevels(const std::vector<float>& s) {
    std::vector<double> levels;
    for (size_t at = 0; at + kFrame <= s.size(); at += kFrame) {
        double sum = 0;
        for (size_t i = at; i < at + kFrame; ++i) sum += static_cast<double>(s[i]) * s[i];
        levels.push_back(ToDb(std::sqrt(sum / kFrame)));
    }
    return levels;
}

// The room: the quietest 10 ms of the recording. A file already cut close to the word (an export,
// a careful phone recording) still has a quiet frame at its ends, where a share of the quietest
// frames would fall inside the word's soft sounds.
double NoiseFloor(const std::vector<double>& levels) {
    return std::max(*std::min_element(levels.begin(), levels.end()), kQuietestRoomDb);
}

std::vector<float> WithoutOffset(const std::vector<float>& s) {
    double mean = 0;
    for (float v : s) mean += v;
    mean = s.empty() ? 0 : mean / static_cast<double>(s.size());
    std::vector<float> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) out[i] = static_cast<float>(s[i] - mean);
    return out;
}

// The word: from the first to the last run of at least 30 ms above the speech threshold, widened
// while the frames stay clearly above the room's noise (soft onsets and endings of s, ś, sz).
struct Span {
    size_t first = 0, last = 0;
    bool found = false;
};

Span FindSpeech(const std::vector<double>& levels, double noiseDb) {
    const double top = *std::max_element(levels.begin(), levels.end());
    const double speech = std::max({noiseDb + 12.0, top - 35.0, kQuietestSpeechDb});
    const double tail = std::max(noiseDb + 6.0, kQuietestSpeechDb - 6.0);
    Span span;
    int run = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        run = levels[i] > speech ? run + 1 : 0;
        if (run < 3) continue;
        if (!span.found) span.first = i + 1 - 3;
        span.last = i;
        span.found = true;
    }
    if (!span.found) return span;
    while (span.first > 0 && levels[span.first - 1] > tail) --span.first;
    while (span.last + 1 < levels.size() && levels[span.last + 1] > tail) ++span.last;
    return span;
}

float Limit(double x) {
    const double a = std::abs(x);
    if (a <= kKnee) return static_cast<float>(x);
    const double room = kCeiling - kKnee;
    const double limited = kKnee + room * std::tanh((a - kKnee) / room);
    return static_cast<float>(x < 0 ? -limited : limited);
}

std::vector<int16_t> ToPcm(const std::vector<float>& s) {
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

}  // namespace

std::vector<float> ToFloat(const std::vector<int16_t>& samples) {
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = static_cast<float>(samples[i]) / 32768.0f;
    return out;
}

double ActiveSpeechDb(const std::vector<float>& samples) {
    const std::vector<double> levels = FrameLevels(samples);
    if (levels.empty()) return -180.0;
    const double top = *std::max_element(levels.begin(), levels.end());
    double power = 0;
    int count = 0;
    for (double db : levels) {
        if (db < top - 30.0) continue;
        power += FromDb(db) * FromDb(db);
        ++count;
    }
    return ToDb(std::sqrt(power / count));
}

PreparedWordVoice PrepareWordVoice(const std::vector<float>& input) {
    PreparedWordVoice result;
    const std::vector<float> s = WithoutOffset(input);
    const std::vector<double> levels = FrameLevels(s);
    if (levels.empty()) {
        result.Fault = WordVoiceFault::Silent;
        return result;
    }
    result.NoiseDb = NoiseFloor(levels);
    const Span span = FindSpeech(levels, result.NoiseDb);
    if (!span.found) {
        result.Fault = WordVoiceFault::Silent;
        return result;
    }
    result.SpeechMs = static_cast<int64_t>(span.last + 1 - span.first) * 10;
    if (result.SpeechMs > kWordVoiceMaxMs) {
        result.Fault = WordVoiceFault::TooLong;
        return result;
    }
    const size_t margin = kWordVoiceRate * kMarginMs / 1000;
    const size_t from = span.first * kFrame > margin ? span.first * kFrame - margin : 0;
    const size_t to = std::min(s.size(), (span.last + 1) * kFrame + margin);
    std::vector<float> word(s.begin() + static_cast<long>(from), s.begin() + static_cast<long>(to));

    result.SpeechDb = ActiveSpeechDb(word);
    float peak = 0;
    for (float v : word) peak = std::max(peak, std::abs(v));
    // The limiter may round off the loudest peaks a little, never more than about 4 dB.
    const double gainDb = std::min({kTargetDb - result.SpeechDb, kMaxGainDb, ToDb(1.6 * kCeiling / peak)});
    const double gain = FromDb(gainDb);
    const size_t fade = kWordVoiceRate * kFadeMs / 1000;
    for (size_t i = 0; i < word.size(); ++i) {
        double ramp = 1.0;
        if (i < fade) ramp = static_cast<double>(i) / fade;
        if (word.size() - 1 - i < fade) ramp = std::min(ramp, static_cast<double>(word.size() - 1 - i) / fade);
        word[i] = Limit(word[i] * gain * ramp);
    }
    result.GainDb = gainDb;
    result.LevelledDb = ActiveSpeechDb(word);
    result.Samples = ToPcm(word);
    return result;
}

// --- while recording ---

void SpeechEndDetector::Feed(const int16_t* samples, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const double v = samples[i] / 32768.0;
        sumSquares_ += v * v;
        if (++inFrame_ < kFrame) continue;
        FrameDone(ToDb(std::sqrt(sumSquares_ / kFrame)));
        sumSquares_ = 0;
        inFrame_ = 0;
    }
}

// The room's noise is the quietest frame heard so far; a voice stands well above it.
void SpeechEndDetector::FrameDone(double db) {
    if (!haveFloor_ || db < floorDb_) floorDb_ = std::max(db, -90.0);
    haveFloor_ = true;
    const bool voice = db > std::max(floorDb_ + 15.0, -45.0);
    if (!SpeechBegan()) {
        runOfSpeech_ = voice ? runOfSpeech_ + 1 : 0;
        if (runOfSpeech_ >= kSpeechFramesToBegin) speechFrames_ = runOfSpeech_;
        return;
    }
    quietFrames_ = voice ? 0 : quietFrames_ + 1;
}
