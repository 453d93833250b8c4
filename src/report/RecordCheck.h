// Which records the report can trust: a known game, a real date from 2000 up to now, and no
// negative counts. The others are left out of the figures and only counted.
#pragma once

#include <cstdint>

#include "report/StatFile.h"

namespace report {

enum class RecordProblem { None, UnknownGame, BadDate, FutureDate, NegativeCount };

// nowUnixMs: the present moment (UTC, milliseconds since 1970).
RecordProblem CheckRecord(const StatRecord& record, int64_t nowUnixMs);
// A few Polish words on the problem, for the spreadsheet; empty for None.
const char* ProblemText(RecordProblem problem);
// True for a calendar date and time of day that exist (any year).
bool IsRealDateTime(const plat::SystemTime& t);

}  // namespace report
