// Polish speech from eSpeak NG: the synthesiser runs as a child process with an argument vector
// (never through a shell); its output is trimmed of silence, padded and normalised.
#pragma once

#include <filesystem>
#include <string>

#include "WavFile.h"

namespace assets {

struct VoiceSettings {
    std::string Voice = "pl+f3";  // a gentle female variant of the Polish voice
    int WordsPerMinute = 130;
};

// Throws std::runtime_error when the synthesiser cannot run or gives no sound.
PcmSound Speak(const std::filesystem::path& espeak, const std::string& utf8Text, const VoiceSettings& voice);

// Cuts leading and trailing silence, keeps `padMs` of quiet at both ends and scales the peak to
// `peakDbfs`. The result is at 22050 Hz.
PcmSound Finish(const PcmSound& raw, int padMs = 50, double peakDbfs = -1.0);

}  // namespace assets
