/*
 * Reads the statistics file without changing it, either from the bytes of a whole file or record
 * by record from disk. CheckStatFile classifies the file first; ForEachStatRecord relies on it,
 * decodes the header's file number and hands each whole record to a callback, and ReadStatFile
 * collects those records into a vector. Bytes after the last whole record are counted as
 * TailBytes, not decoded.
 */
#include "report/StatFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace report {

bool ParseStatBytes(std::span<const uint8_t> bytes, StatFileContents& out) {
    // Cleared first, so a failed parse leaves empty contents rather than earlier ones.
    out = StatFileContents{};
    if (bytes.size() < kStatHeaderSize) return false;
    out.NrPliku = DecodeStatFileNumber(bytes.data());
    const size_t body = bytes.size() - kStatHeaderSize;
    const size_t count = body / kStatRecordSize;
    // With 44-byte records, for example, a body of 100 bytes gives 2 records and 12 tail bytes.
    out.TailBytes = body % kStatRecordSize;
    out.Records.reserve(count);
    for (size_t i = 0; i < count; ++i)
        out.Records.push_back(DecodeStatRecord(bytes.data() + kStatHeaderSize + i * kStatRecordSize));
    return true;
}

StatReadResult CheckStatFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload does not throw; a failed status has no known type, so exists is
    // false and the result is Missing.
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return StatReadResult::Missing;
    if (!std::filesystem::is_regular_file(status)) return StatReadResult::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return StatReadResult::Unreadable;
    char head[kStatHeaderSize];
    // A read that reaches end of file before the whole header means a short file; only a stream
    // error counts as unreadable.
    if (!in.read(head, kStatHeaderSize)) return in.bad() ? StatReadResult::Unreadable : StatReadResult::TooShort;
    return StatReadResult::Ok;
}

StatReadResult ForEachStatRecord(const std::filesystem::path& path, const std::function<void(const StatRecord&)>& visit,
                                 StatFileContents& header) {
    header = StatFileContents{};
    if (const StatReadResult checked = CheckStatFile(path); checked != StatReadResult::Ok) return checked;
    std::ifstream in(path, std::ios::binary);
    if (!in) return StatReadResult::Unreadable;
    uint8_t head[kStatHeaderSize];
    if (!in.read(reinterpret_cast<char*>(head), kStatHeaderSize)) return in.bad() ? StatReadResult::Unreadable : StatReadResult::TooShort;
    header.NrPliku = DecodeStatFileNumber(head);
    // Whole records are decoded block by block; what is left of a block waits for the next one.
    constexpr size_t kBlockRecords = 1024;
    std::vector<uint8_t> block(kBlockRecords * kStatRecordSize);
    size_t held = 0;
    // Each pass fills the room after the held partial record; a short read at end of file sets
    // failbit and ends the loop once its records are visited.
    while (in) {
        in.read(reinterpret_cast<char*>(block.data() + held), static_cast<std::streamsize>(block.size() - held));
        held += static_cast<size_t>(in.gcount());
        const size_t whole = held / kStatRecordSize;
        for (size_t i = 0; i < whole; ++i) visit(DecodeStatRecord(block.data() + i * kStatRecordSize));
        const size_t rest = held - whole * kStatRecordSize;
        // The partial record, shorter than one record, moves to the front so the next read
        // completes it.
        std::copy(block.begin() + static_cast<std::ptrdiff_t>(whole * kStatRecordSize),
                  block.begin() + static_cast<std::ptrdiff_t>(held), block.begin());
        held = rest;
    }
    if (in.bad()) return StatReadResult::Unreadable;
    // Whatever is still held when the file ends could not form a record.
    header.TailBytes = held;
    return StatReadResult::Ok;
}

StatReadResult ReadStatFile(const std::filesystem::path& path, StatFileContents& out) {
    StatFileContents contents;
    std::vector<StatRecord> records;
    const StatReadResult result =
        ForEachStatRecord(path, [&records](const StatRecord& r) { records.push_back(r); }, contents);
    contents.Records = std::move(records);
    // Out is replaced even on failure, then holding the emptied header and no records.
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
