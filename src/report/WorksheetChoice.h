// Which words a worksheet shows: the sounds and positions chosen by name on the command line, and
// the sections a choice gives (one per sound and position, in the menu's order of rows).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/WordTable.h"

namespace report {

// "S", "sz", "Ż", "dź" ... (upper or lower case, UTF-8, comma-separated, blanks around a name
// allowed) into a phoneme mask; without Polish letters Ś Ź Ć DŹ Ż DŻ are also "si", "zi", "ci",
// "dzi", "rz", "drz". False with a one-line Polish message for an unknown or missing name.
bool ParseSoundNames(const std::string& list, uint16_t& mask, std::string& error);
// "nagłos", "Śródgłos", "wygłos" (also "naglos", "srodglos", "wyglos") likewise into a position mask.
bool ParsePositionNames(const std::string& list, uint16_t& mask, std::string& error);

struct WorksheetSection {
    uint16_t Phoneme = 0;   // one phoneme bit
    uint16_t Position = 0;  // one position bit
    std::vector<const WordSource*> Words;  // in the word table's order
};

// Every sound of the mask times every position of the mask, sounds in the menu's order (S row,
// SZ row, Ś row), positions from the start of the word to its end; sections without words too.
std::vector<WorksheetSection> WorksheetSections(uint16_t phonemes, uint16_t positions,
                                                std::span<const WordSource> words = WordTable());

// "na początku wyrazu", "w środku wyrazu", "na końcu wyrazu" for one position bit.
std::string PositionPhrase(uint16_t bit);
// "Głoska SZ w środku wyrazu"; for several: "Głoski S i SZ na początku i na końcu wyrazu".
std::string ChoiceTitle(uint16_t phonemes, uint16_t positions);

}  // namespace report
