// The catalogue as a plain table for the therapist and for checks: one line per word and position,
// tab-separated UTF-8 with a header line.
#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>

#include "content/WordTable.h"

namespace report {

// Whether the word with this key is heard in the therapist's own voice.
using OwnVoiceQuery = std::function<bool(const std::string& key)>;

// Header "klucz, słowo, głoska, pozycja, litery, głos"; then key, word, phoneme ("SZ", "Ż"), position
// ("nagłos", "śródgłos", "wygłos"), letters and voice ("własny" or "synteza") of each word, one
// line for each position it has. Without a query every word is "synteza".
void WriteWordList(std::ostream& out, std::span<const WordSource> words = WordTable(),
                   const OwnVoiceQuery& ownVoice = {});

}  // namespace report
