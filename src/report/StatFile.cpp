#include "report/StatFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace report {

namespace {

constexpr size_t kHeaderSize = 20;
constexpr size_t kRecordSize = 44;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

int32_t Le32(const uint8_t* p) {
    const uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                       (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return static_cast<int32_t>(v);
}

plat::SystemTime DecodeTime(const uint8_t* p) {
    plat::SystemTime t;
    t.Year = Le16(p);
    t.Month = Le16(p + 2);
    t.DayOfWeek = Le16(p + 4);
    t.Day = Le16(p + 6);
    t.Hour = Le16(p + 8);
    t.Minute = Le16(p + 10);
    t.Second = Le16(p + 12);
    t.Milliseconds = Le16(p + 14);
    return t;
}

StatRecord DecodeRecord(const uint8_t* p) {
    StatRecord r;
    r.IdGry = Le32(p);
    r.Poczatek = DecodeTime(p + 4);
    r.Poziom = static_cast<int16_t>(Le16(p + 20));
    r.Gloski = Le16(p + 22);
    r.Pozycja = Le16(p + 24);
    r.Czas = Le32(p + 26);
    r.Ukonczona = Le16(p + 30);
    r.Pomoc = Le32(p + 32);
    r.Dobre = Le32(p + 36);
    r.Zle = Le32(p + 40);
    return r;
}

}  // namespace

bool ParseStatBytes(std::span<const uint8_t> bytes, StatFileContents& out) {
    out = StatFileContents{};
    if (bytes.size() < kHeaderSize) return false;
    out.NrPliku = Le32(bytes.data());
    const size_t body = bytes.size() - kHeaderSize;
    const size_t count = body / kRecordSize;
    out.TailBytes = body % kRecordSize;
    out.Records.reserve(count);
    for (size_t i = 0; i < count; ++i) out.Records.push_back(DecodeRecord(bytes.data() + kHeaderSize + i * kRecordSize));
    return true;
}

StatReadResult CheckStatFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return StatReadResult::Missing;
    if (!std::filesystem::is_regular_file(status)) return StatReadResult::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return StatReadResult::Unreadable;
    char head[kHeaderSize];
    if (!in.read(head, kHeaderSize)) return in.bad() ? StatReadResult::Unreadable : StatReadResult::TooShort;
    return StatReadResult::Ok;
}

StatReadResult ForEachStatRecord(const std::filesystem::path& path, const std::function<void(const StatRecord&)>& visit,
                                 StatFileContents& header) {
    header = StatFileContents{};
    if (const StatReadResult checked = CheckStatFile(path); checked != StatReadResult::Ok) return checked;
    std::ifstream in(path, std::ios::binary);
    if (!in) return StatReadResult::Unreadable;
    uint8_t head[kHeaderSize];
    if (!in.read(reinterpret_cast<char*>(head), kHeaderSize)) return in.bad() ? StatReadResult::Unreadable : StatReadResult::TooShort;
    header.NrPliku = Le32(head);
    // Whole records are decoded block by block; what is left of a block waits for the next one.
    constexpr size_t kBlockRecords = 1024;
    std::vector<uint8_t> block(kBlockRecords * kRecordSize);
    size_t held = 0;
    while (in) {
        in.read(reinterpret_cast<char*>(block.data() + held), static_cast<std::streamsize>(block.size() - held));
        held += static_cast<size_t>(in.gcount());
        const size_t whole = held / kRecordSize;
        for (size_t i = 0; i < whole; ++i) visit(DecodeRecord(block.data() + i * kRecordSize));
        const size_t rest = held - whole * kRecordSize;
        std::copy(block.begin() + static_cast<std::ptrdiff_t>(whole * kRecordSize),
                  block.begin() + static_cast<std::ptrdiff_t>(held), block.begin());
        held = rest;
    }
    if (in.bad()) return StatReadResult::Unreadable;
    header.TailBytes = held;
    return StatReadResult::Ok;
}

StatReadResult ReadStatFile(const std::filesystem::path& path, StatFileContents& out) {
    StatFileContents contents;
    std::vector<StatRecord> records;
    const StatReadResult result =
        ForEachStatRecord(path, [&records](const StatRecord& r) { records.push_back(r); }, contents);
    contents.Records = std::move(records);
    out = std::move(contents);
    return result;
}

std::string StatReadMessage(StatReadResult result, const std::filesystem::path& path) {
    const std::string name = "\"" + path.string() + "\"";
    switch (result) {
        case StatReadResult::Ok: return {};
        case StatReadResult::Missing:
            return "Nie ma pliku statystyk " + name +
                   ". Statystyki powstają, gdy program zostanie uruchomiony i dziecko skończy pierwszą grę.";
        case StatReadResult::Unreadable: return "Nie można odczytać pliku statystyk " + name + ".";
        case StatReadResult::TooShort:
            return "Plik " + name + " jest za krótki na plik statystyk (brak 20-bajtowego nagłówka).";
    }
    return {};
}

}  // namespace report
