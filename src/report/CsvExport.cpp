/*
 * Formats the statistics file as semicolon-separated rows for a spreadsheet. StatCsvRows keeps the
 * moment that each record is checked against and a cache of phoneme and position texts. Head is
 * written once, then Append is called for each record, and StatCsv does both for a whole file.
 * Every record is written; one that CheckRecord finds faulty gets, in its last column, the reason
 * it is left out of the report.
 */
#include "report/CsvExport.h"

#include <charconv>
#include <cstdio>
#include <unordered_map>

#include "report/RecordCheck.h"
#include "report/ReportText.h"

namespace report {

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kHeader =
    "data;gra;poziom;głoski;pozycje;sekundy;dobre;błędne;podpowiedzi;ukończona;uwagi\r\n";

// A date that cannot be converted is written as it is stored (UTC).
std::string StartText(const StatRecord& r) {
    if (IsRealDateTime(r.Poczatek)) return IsoDateTime(ToLocal(r.Poczatek));
    char text[48];
    const plat::SystemTime& t = r.Poczatek;
    // The stored fields are zero-padded, for example month 3 and day 7 give "-03-07", so the
    // column still reads as a date.
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    return text;
}

// The letters of a mask, made once per mask: a file holds few different settings.
class MaskTexts {
public:
    explicit MaskTexts(std::string (*make)(uint16_t)) : make_(make) {}
    const std::string& operator()(uint16_t mask) {
        auto found = texts_.find(mask);
        // The text is cached already passed through CsvField, so a repeated mask costs one lookup.
        if (found == texts_.end()) found = texts_.emplace(mask, CsvField(make_(mask))).first;
        return found->second;
    }

private:
    std::string (*make_)(uint16_t);
    std::unordered_map<uint16_t, std::string> texts_;
};

void AppendNumber(std::string& out, int64_t n) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, n).ptr;
    out.append(text, end);
}

}  // namespace

std::string CsvField(const std::string& text) {
    // A field is quoted only when it holds a semicolon, a quote, CR or LF; inner quotes are
    // doubled, so a"b becomes "a""b".
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

struct StatCsvRows::Texts {
    MaskTexts phonemes{PhonemeList};
    MaskTexts positions{PositionList};
};

StatCsvRows::StatCsvRows(int64_t nowUnixMs) : now_(nowUnixMs), texts_(std::make_unique<Texts>()) {}
StatCsvRows::~StatCsvRows() = default;

std::string StatCsvRows::Head() { return std::string(kByteOrderMark) + kHeader; }

void StatCsvRows::Append(std::string& out, const StatRecord& r) {
    const RecordProblem problem = CheckRecord(r, now_);
    out += StartText(r);
    out += ';';
    out += CsvField(GameName(r.IdGry));
    out += ';';
    AppendNumber(out, r.Poziom);
    out += ';';
    out += texts_->phonemes(r.Gloski);
    out += ';';
    out += texts_->positions(r.Pozycja);
    for (int32_t value : {r.Czas, r.Dobre, r.Zle, r.Pomoc}) {
        out += ';';
        AppendNumber(out, value);
    }
    out += r.Ukonczona ? ";tak;" : ";nie;";
    if (problem != RecordProblem::None) {
        out += "pominięty w raporcie: ";
        out += ProblemText(problem);
    }
    out += "\r\n";
}

std::string StatCsv(const StatFileContents& file, int64_t nowUnixMs) {
    std::string out = StatCsvRows::Head();
    // About 80 bytes per row are reserved up front to limit regrowth of the string.
    out.reserve(out.size() + file.Records.size() * 80);
    StatCsvRows rows(nowUnixMs);
    for (const StatRecord& r : file.Records) rows.Append(out, r);
    return out;
}

}  // namespace report
