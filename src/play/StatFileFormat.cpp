/*
 * Encodes and decodes the statistics header and records byte by byte at fixed offsets, so the
 * bytes do not depend on struct padding or the machine's byte order. Each number is written with
 * PutLe16 or PutLe32 and read back with Le16 or Le32. Times pass through EncodeSystemTime and
 * DecodeSystemTime as eight 16-bit fields.
 */
#include "play/StatFileFormat.h"

#include <algorithm>

namespace {

// Where each field starts, in the header and in a record.
constexpr size_t kHeaderNrPliku = 0;
// The 4-byte file number fills bytes 0–3, so the 16-byte creation time takes bytes 4–19.
constexpr size_t kHeaderCreated = 4;

namespace field {
constexpr size_t kIdGry = 0;
constexpr size_t kPoczatek = 4;
// Poczatek is the 16-byte time at bytes 4–19, so Poziom starts at 20. The 32-bit Czas takes 26–29,
// leaving Ukonczona at 30.
constexpr size_t kPoziom = 20;
constexpr size_t kGloski = 22;
constexpr size_t kPozycja = 24;
constexpr size_t kCzas = 26;
constexpr size_t kUkonczona = 30;
constexpr size_t kPomoc = 32;
constexpr size_t kDobre = 36;
constexpr size_t kZle = 40;
}  // namespace field

static_assert(kHeaderCreated + 16 == kStatHeaderSize);
// These tie the offsets to the sizes: 4 + 16 = 20 and 40 + 4 = 44. Moving a field without changing
// the size stops the build.
static_assert(field::kZle + 4 == kStatRecordSize);

void PutLe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void PutLe32(uint8_t* p, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    // Example: 0x01020304 is written as 04 03 02 01. A negative value goes through uint32_t, so -1
    // becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

int32_t Le32(const uint8_t* p) {
    const uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                       (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    // Assembled in uint32_t so that a top byte of 0x80 or more shifted left by 24 cannot overflow
    // a signed int. Four 0xFF bytes read back as -1.
    return static_cast<int32_t>(v);
}

void PutTime(uint8_t* p, const plat::SystemTime& t) {
    const auto bytes = EncodeSystemTime(t);
    std::copy(bytes.begin(), bytes.end(), p);
}

}  // namespace

std::array<uint8_t, 16> EncodeSystemTime(const plat::SystemTime& t) {
    std::array<uint8_t, 16> out{};
    const uint16_t fields[8] = {t.Year, t.Month, t.DayOfWeek, t.Day, t.Hour, t.Minute, t.Second, t.Milliseconds};
    for (int i = 0; i < 8; ++i) PutLe16(out.data() + 2 * i, fields[i]);
    return out;
}

plat::SystemTime DecodeSystemTime(const uint8_t* p) {
    plat::SystemTime t;
    uint16_t* const fields[8] = {&t.Year, &t.Month, &t.DayOfWeek, &t.Day, &t.Hour, &t.Minute, &t.Second, &t.Milliseconds};
    for (int i = 0; i < 8; ++i) *fields[i] = Le16(p + 2 * i);
    return t;
}

StatHeaderBytes EncodeStatHeader(int32_t nrPliku, const plat::SystemTime& created) {
    StatHeaderBytes out{};
    PutLe32(&out[kHeaderNrPliku], nrPliku);
    PutTime(&out[kHeaderCreated], created);
    return out;
}

int32_t DecodeStatFileNumber(const uint8_t* p) { return Le32(p + kHeaderNrPliku); }

StatRecordBytes EncodeStatRecord(const StatRecord& r) {
    StatRecordBytes out{};
    PutLe32(&out[field::kIdGry], r.IdGry);
    PutTime(&out[field::kPoczatek], r.Poczatek);
    // Poziom is stored as its 16-bit pattern and DecodeStatRecord casts it back, so a negative
    // level survives the round trip: -1 is FF FF and reads as -1.
    PutLe16(&out[field::kPoziom], static_cast<uint16_t>(r.Poziom));
    PutLe16(&out[field::kGloski], r.Gloski);
    PutLe16(&out[field::kPozycja], r.Pozycja);
    PutLe32(&out[field::kCzas], r.Czas);
    PutLe16(&out[field::kUkonczona], r.Ukonczona);
    PutLe32(&out[field::kPomoc], r.Pomoc);
    PutLe32(&out[field::kDobre], r.Dobre);
    PutLe32(&out[field::kZle], r.Zle);
    return out;
}

StatRecord DecodeStatRecord(const uint8_t* p) {
    StatRecord r;
    r.IdGry = Le32(p + field::kIdGry);
    r.Poczatek = DecodeSystemTime(p + field::kPoczatek);
    r.Poziom = static_cast<int16_t>(Le16(p + field::kPoziom));
    r.Gloski = Le16(p + field::kGloski);
    r.Pozycja = Le16(p + field::kPozycja);
    r.Czas = Le32(p + field::kCzas);
    r.Ukonczona = Le16(p + field::kUkonczona);
    r.Pomoc = Le32(p + field::kPomoc);
    r.Dobre = Le32(p + field::kDobre);
    r.Zle = Le32(p + field::kZle);
    return r;
}
