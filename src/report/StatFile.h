// Reads the statistics file back, read-only: the header and every whole 44-byte record after it.
// The game writes the file; the progress report and the spreadsheet export only look at it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "play/StatFileFormat.h"

namespace report {

// One game as the statistics file stores it (laid out in play/StatFileFormat.h).
using StatRecord = ::StatRecord;

struct StatFileContents {
    int32_t NrPliku = 0;
    std::vector<StatRecord> Records;
    // Bytes after the last whole record (a record cut short by a failed write), left out.
    size_t TailBytes = 0;
};

enum class StatReadResult { Ok, Missing, Unreadable, TooShort };

// The bytes of a whole file; false when they cannot hold the 20-byte header.
bool ParseStatBytes(std::span<const uint8_t> bytes, StatFileContents& out);
// Opens the file for reading only; never creates or changes it.
StatReadResult ReadStatFile(const std::filesystem::path& path, StatFileContents& out);
// Whether the file is there and holds a header, without reading its records.
StatReadResult CheckStatFile(const std::filesystem::path& path);
// The same one record at a time, in file order, a block of the file in memory at once: a file of
// any size is read with little memory. header gets NrPliku and TailBytes, its Records stay empty.
StatReadResult ForEachStatRecord(const std::filesystem::path& path, const std::function<void(const StatRecord&)>& visit,
                                 StatFileContents& header);
// The message for a failed read, in Polish, naming the file.
std::string StatReadMessage(StatReadResult result, const std::filesystem::path& path);

}  // namespace report
