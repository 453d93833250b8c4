// The printable worksheet as one self-contained HTML page in Polish: for every sound and position
// chosen, sheets of twelve picture cards (three by four on A4) with the word under each picture and
// its practised letters in red. No scripts, no links out; the pictures are inside the page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "report/ReportText.h"
#include "report/WorksheetChoice.h"

namespace report {

inline constexpr int kCardsPerSheet = 12;
inline constexpr const char* kWorksheetAdvice =
    "Nazywaj obrazki codziennie razem z dzieckiem, wyraźnie wymawiając głoskę zaznaczoną na czerwono.";

// The data: address of a word's picture, from its key; empty when there is none.
using PictureSource = std::function<std::string(const std::string& key)>;

// What the page shows: the masks chosen (for the title) and the sections they give.
struct WorksheetContent {
    uint16_t Phonemes = 0;
    uint16_t Positions = 0;
    std::vector<WorksheetSection> Sections;
};

std::string WorksheetHtml(const WorksheetContent& choice, const LocalTime& made, const PictureSource& picture);

// The word with its practised letters in red: "_s,a,m,o,ch,ó,d," gives
// <span class="mark">s</span>amochód.
std::string MarkedWord(const std::string& letters);

}  // namespace report
