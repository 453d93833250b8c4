// The one source list of the practice words: the program's catalogue is built from it, and the
// data-pack generator draws and speaks every word from it, so that the two cannot drift apart.
#pragma once

#include <cstdint>
#include <span>

#include "content/Maski.h"

struct WordSource {
    const char* Key;      // lower case without diacritics: the name of the word's files
    const char* Word;     // as written, UTF-8: what the sound file says
    int32_t Flags;        // one phoneme bit | one or two position bits
    const char* Letters;  // "_s,a,m,o,ch,ó,d,": letters, each followed by a comma; "_" marks red
    const char* Picture;  // an icon name of the icon set, or "own:" and the name of our own drawing
};

// Every word, the fifteen original words first and in their original order: statistics and
// recordings made by older versions rely on them.
std::span<const WordSource> WordTable();

inline constexpr int kOriginalWordCount = 15;
// The fifteen original words alone, all with their phoneme at the start of the word.
inline std::span<const WordSource> OriginalWords() { return WordTable().first(kOriginalWordCount); }
