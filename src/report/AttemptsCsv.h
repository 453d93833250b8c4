// The speaking game's attempts as a spreadsheet, in the style of the statistics spreadsheet:
// UTF-8 with a byte-order mark, semicolons, one row per attempt in the order they were scored.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "play/AttemptStore.h"

namespace report {

std::string AttemptsCsv(const std::vector<Attempt>& attempts);
// "dobrze", "prawie" or "źle".
const char* ScoreWord(AttemptScore score);

// Writes the attempts kept in folder into csv; 0 when written (its path printed on out), 1 with a
// message on err when there are no attempts kept there or the file cannot be written.
int WriteAttemptsCsv(const std::filesystem::path& folder, const std::filesystem::path& csv, std::ostream& out,
                     std::ostream& err);

}  // namespace report
