// The layout of the statistics file, the one description the game's writer and the report's
// reader share: a 20-byte header (file number, creation time), then one 44-byte record per counted
// game; every number is little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Clock.h"

inline constexpr size_t kStatHeaderSize = 20;
inline constexpr size_t kStatRecordSize = 44;

// One game as the statistics file stores it.
struct StatRecord {
    int32_t IdGry = 0;
    plat::SystemTime Poczatek;  // UTC
    int16_t Poziom = 0;
    uint16_t Gloski = 0;
    uint16_t Pozycja = 0;
    int32_t Czas = 0;  // seconds
    uint16_t Ukonczona = 0;
    int32_t Pomoc = 0;
    int32_t Dobre = 0;
    int32_t Zle = 0;
};

using StatHeaderBytes = std::array<uint8_t, kStatHeaderSize>;
using StatRecordBytes = std::array<uint8_t, kStatRecordSize>;

StatHeaderBytes EncodeStatHeader(int32_t nrPliku, const plat::SystemTime& created);
// The file number of a header; header holds at least kStatHeaderSize bytes.
int32_t DecodeStatFileNumber(const uint8_t* header);

StatRecordBytes EncodeStatRecord(const StatRecord& record);
// record holds at least kStatRecordSize bytes.
StatRecord DecodeStatRecord(const uint8_t* record);

// The 16-byte date-time of the header and the records: eight 16-bit fields, year first.
std::array<uint8_t, 16> EncodeSystemTime(const plat::SystemTime& t);
plat::SystemTime DecodeSystemTime(const uint8_t* bytes);
