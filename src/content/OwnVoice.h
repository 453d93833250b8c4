// The therapist's own voice for the model words: the folder of recordings that replace the built-in
// word sounds, and the one place where a word's sound file is chosen. The voice belongs to the
// user, not to one child, so the folder lies in the user's folder.
#pragma once

#include <filesystem>
#include <string>

// Name of the folder of own recordings inside the user's folder.
inline constexpr const char* kOwnVoiceFolder = "Glos";

// The folder of own recordings of this run; empty (the default) means none are looked for.
void SetOwnVoiceDir(const std::filesystem::path& dir);
const std::filesystem::path& OwnVoiceDir();

// "<folder>/<key>.wav": where the own recording of a word is kept.
std::filesystem::path OwnVoicePath(const std::string& key);
// "Data/Smd/<key>.pw": the built-in sound.
std::string BuiltInWordSoundPath(const std::string& key);

// True when the word has an own recording that can be played (a readable wave with sound). A
// damaged or empty file counts as none, so the built-in sound is heard instead.
bool HasOwnVoice(const std::string& key);

// The file a game plays for the word: the own recording when there is one, else the built-in sound.
std::string WordSoundPath(const std::string& key);
