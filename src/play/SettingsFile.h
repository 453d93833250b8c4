// A child's remembered settings of the games: the amount of tasks, the positions, the
// phonemes and with them the row of sounds, one small text file per child. A missing or damaged
// file, or a damaged value, gives the starting settings of that game; a save replaces the file
// whole.
#pragma once

#include <filesystem>
#include <string>

// The records from the file (each from the defaults first).
void LoadGameSettings(const std::filesystem::path& file);
// The records as they are now; false with a reason when the file could not be replaced.
bool SaveGameSettings(const std::filesystem::path& file, std::string* error = nullptr);

// The text of the records, and the records from a text (what the two above read and write).
std::string GameSettingsText();
void ApplyGameSettingsText(const std::string& text);
