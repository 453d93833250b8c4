// Writes the printable worksheet for a choice of sounds and positions: the page with the words of
// the catalogue that fit, their pictures taken from the data folder. The command line and the main
// menu both come here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "content/WordTable.h"

namespace report {

inline constexpr const char* kDefaultWorksheetName = "Karty pracy.html";

struct WorksheetRequest {
    uint16_t Phonemes = 0;
    uint16_t Positions = 0;
    std::span<const WordSource> Words = WordTable();
    std::filesystem::path DataDir;   // holds Data/ with the word pictures
    std::filesystem::path StatFile;  // never overwritten by the page
    int64_t NowUnixMs = 0;
};

struct WorksheetOutcome {
    bool Written = false;
    int Cards = 0;              // words on the page; 0: the page only says there are none
    std::filesystem::path Page;  // as written, absolute when it can be told
    std::string Error;          // in Polish, one line, when not written
};

// The number of cards the choice gives, without writing anything.
int WorksheetCardCount(const WorksheetRequest& request);

WorksheetOutcome WriteWorksheet(const WorksheetRequest& request, const std::filesystem::path& page);

}  // namespace report
