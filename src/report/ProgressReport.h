// The two commands that read the statistics file without starting the game: the progress report
// page and the spreadsheet export. Each prints what it did and returns the process's exit code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/WholeFile.h"

namespace report {

inline constexpr const char* kDefaultReportName = "Raport postępów.html";

// 0 when written (its path printed on out), 1 with a message on err when the statistics file is
// missing or unreadable or the page cannot be written.
// childName: whose file it is, for the page's title and every printed page; empty without a child.
int WriteProgressReport(const std::filesystem::path& statFile, const std::filesystem::path& page,
                        const std::string& childName, int64_t nowUnixMs, std::ostream& out, std::ostream& err);
// Writes what produce gives into target, whole or not at all; 0 with target's path printed on out,
// 1 with the reason on err.
int WriteCommandOutput(const std::filesystem::path& target, const plat::ByteProducer& produce, std::ostream& out,
                       std::ostream& err);
int WriteStatCsv(const std::filesystem::path& statFile, const std::filesystem::path& csv, int64_t nowUnixMs,
                 std::ostream& out, std::ostream& err);

}  // namespace report
