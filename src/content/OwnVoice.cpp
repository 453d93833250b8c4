/*
 * Keeps the folder of own recordings for the run in one function-local static and builds the two
 * possible paths for a word key. WordSoundPath chooses between them by actually loading the wave
 * file on every call, so a recording added or removed during the run counts from the next call on.
 */
#include "content/OwnVoice.h"

#include "platform/WaveFile.h"

namespace {

// A function-local static starts empty before any setter runs, and HasOwnVoice reads empty as "no
// own recordings".
std::filesystem::path& RunVoiceDir() {
    static std::filesystem::path dir;
    return dir;
}

}  // namespace

void SetOwnVoiceDir(const std::filesystem::path& dir) { RunVoiceDir() = dir; }
const std::filesystem::path& OwnVoiceDir() { return RunVoiceDir(); }

std::filesystem::path OwnVoicePath(const std::string& key) { return OwnVoiceDir() / (key + ".wav"); }

std::string BuiltInWordSoundPath(const std::string& key) { return "Data/Smd/" + key + ".pw"; }

bool HasOwnVoice(const std::string& key) {
    // An empty key returns false before any file is opened.
    if (OwnVoiceDir().empty() || key.empty()) return false;
    plat::WaveData wave;
    // The whole file is decoded only to test it; a wave that loads but holds no samples counts as
    // absent.
    return plat::LoadWaveFile(OwnVoicePath(key).string(), wave) && !wave.Samples.empty();
}

std::string WordSoundPath(const std::string& key) {
    return HasOwnVoice(key) ? OwnVoicePath(key).string() : BuiltInWordSoundPath(key);
}
