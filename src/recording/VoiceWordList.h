// The lines of the "Mój głos" list: the catalogue's words grouped by row of sounds, phoneme and
// position, each group under a heading. A word practised in two positions is listed in both.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "content/WordTable.h"

struct VoiceListLine {
    enum Kind { RowHeading, GroupHeading, WordLine };
    Kind Type = WordLine;
    std::string Text;        // "S Z C DZ", "S – nagłos", or the word as written
    const WordSource* Word = nullptr;  // null for a heading
};

std::vector<VoiceListLine> BuildVoiceWordList(std::span<const WordSource> words);
