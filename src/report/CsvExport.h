// The statistics file as a spreadsheet: one row per record, UTF-8 with a byte-order mark and
// semicolons, as spreadsheets set to Polish open it directly.
#pragma once

#include <cstdint>
#include <string>

#include "report/StatFile.h"

namespace report {

// Every record, in file order; a record the report leaves out is kept, with the reason in the
// last column.
std::string StatCsv(const StatFileContents& file, int64_t nowUnixMs);

}  // namespace report
