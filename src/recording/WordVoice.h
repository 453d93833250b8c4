// Makes a recording of a model word fit to stand beside the built-in word sounds: cut to the word
// with a short margin, and brought to their loudness, so that no word is much louder or softer than
// another. Also tells, while a recording runs, when the word has been said.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The rate of every word sound (the recorder's format).
inline constexpr int kWordVoiceRate = 22050;
// The longest word the program keeps; the recorder stops there too.
inline constexpr int kWordVoiceMaxMs = 4000;

enum class WordVoiceFault { None, Silent, TooLong };

struct PreparedWordVoice {
    WordVoiceFault Fault = WordVoiceFault::None;
    std::vector<int16_t> Samples;  // the kept sound, when there is no fault
    int64_t SpeechMs = 0;          // the word without its margins
    double NoiseDb = 0;            // level of the quiet part (dBFS)
    double SpeechDb = 0;           // loudness of the word before and after levelling (dBFS)
    double LevelledDb = 0;
    double GainDb = 0;
};

// Mono samples at kWordVoiceRate, -1 to 1.
PreparedWordVoice PrepareWordVoice(const std::vector<float>& samples);
std::vector<float> ToFloat(const std::vector<int16_t>& samples);

// Loudness of a sound as PrepareWordVoice measures it: the mean power of its 10 ms frames that lie
// within 30 dB of its loudest frame, in dBFS.
double ActiveSpeechDb(const std::vector<float>& samples);

// Watches a running recording: true from Feed once speech has begun and then been followed by a
// short silence.
class SpeechEndDetector {
public:
    void Feed(const int16_t* samples, size_t count);
    bool SpeechBegan() const { return speechFrames_ >= kSpeechFramesToBegin; }
    bool Finished() const { return SpeechBegan() && quietFrames_ >= kQuietFramesToEnd; }

private:
    static constexpr int kSpeechFramesToBegin = 5;  // 50 ms of voice
    static constexpr int kQuietFramesToEnd = 70;    // 700 ms of quiet after it
    void FrameDone(double db);

    double sumSquares_ = 0;
    int inFrame_ = 0;
    double floorDb_ = 0;
    bool haveFloor_ = false;
    int speechFrames_ = 0;
    int runOfSpeech_ = 0;
    int quietFrames_ = 0;
};
