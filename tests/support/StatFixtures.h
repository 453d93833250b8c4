// Statistics files for the tests of the report and the command line: records written byte by byte
// as the game lays them out, a fixed "now", the time zone pinned, and the page reduced to its text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "report/StatFile.h"
#include "support/FileBytes.h"

namespace reporttest {

// 2026-06-01 12:00:00 UTC.
inline constexpr int64_t kNow = 1780315200000;

struct Game {
    int32_t Id;
    uint16_t Year, Month, Day, Hour, Minute;
    int16_t Poziom;
    uint16_t Gloski, Pozycja;
    int32_t Czas;
    uint16_t Ukonczona;
    int32_t Pomoc, Dobre, Zle;
};

// The five games of the known fixture (Pary twice on 2 March, once on 3 March; Nurek; Co nie
// pasuje?), in the order the game appended them.
std::vector<Game> KnownGames();

// Header (file number 3) and the records; extraTail bytes of a record cut short at the end.
std::vector<uint8_t> StatBytes(const std::vector<Game>& games, size_t extraTail = 0);
using testsupport::ReadBytes;
using testsupport::ReadText;
using testsupport::WriteBytes;

// The page's text without tags, runs of white space made one space.
std::string PageText(const std::string& html);

// Sets TZ for the life of the object and puts the old value back after.
class TimeZone {
public:
    explicit TimeZone(const char* zone);
    ~TimeZone();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::string old_;
    bool had_ = false;
};

}  // namespace reporttest
