// The statistics file as a spreadsheet: one row per record, UTF-8 with a byte-order mark and
// semicolons, as spreadsheets set to Polish open it directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "report/StatFile.h"

namespace report {

// A spreadsheet field: quoted when it holds a semicolon, a quote or a line break.
std::string CsvField(const std::string& text);

// Every record, in file order; a record the report leaves out is kept, with the reason in the
// last column.
std::string StatCsv(const StatFileContents& file, int64_t nowUnixMs);

// The same piece by piece, for a file too big to hold: the head (byte-order mark and column
// names), then one row per record appended in file order.
class StatCsvRows {
public:
    explicit StatCsvRows(int64_t nowUnixMs);
    ~StatCsvRows();
    StatCsvRows(const StatCsvRows&) = delete;
    StatCsvRows& operator=(const StatCsvRows&) = delete;

    static std::string Head();
    void Append(std::string& out, const StatRecord& record);

private:
    struct Texts;
    int64_t now_;
    std::unique_ptr<Texts> texts_;
};

}  // namespace report
