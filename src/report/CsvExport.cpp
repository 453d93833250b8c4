#include "report/CsvExport.h"

#include <cstdio>

#include "report/RecordCheck.h"
#include "report/ReportText.h"

namespace report {

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kHeader =
    "data;gra;poziom;głoski;pozycje;sekundy;dobre;błędne;podpowiedzi;ukończona;uwagi\r\n";

std::string Field(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// A date that cannot be converted is written as it is stored (UTC).
std::string StartText(const StatRecord& r) {
    if (IsRealDateTime(r.Poczatek)) return IsoDateTime(ToLocal(r.Poczatek));
    char text[48];
    const plat::SystemTime& t = r.Poczatek;
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    return text;
}

}  // namespace

std::string StatCsv(const StatFileContents& file, int64_t nowUnixMs) {
    std::string out = kByteOrderMark;
    out += kHeader;
    out.reserve(out.size() + file.Records.size() * 80);
    for (const StatRecord& r : file.Records) {
        const RecordProblem problem = CheckRecord(r, nowUnixMs);
        out += Field(StartText(r)) + ';' + Field(GameName(r.IdGry)) + ';' + std::to_string(r.Poziom) + ';' +
               Field(PhonemeList(r.Gloski)) + ';' + Field(PositionList(r.Pozycja)) + ';' + std::to_string(r.Czas) +
               ';' + std::to_string(r.Dobre) + ';' + std::to_string(r.Zle) + ';' + std::to_string(r.Pomoc) + ';' +
               (r.Ukonczona ? "tak" : "nie") + ';' +
               (problem == RecordProblem::None ? "" : std::string("pominięty w raporcie: ") + ProblemText(problem)) +
               "\r\n";
    }
    return out;
}

}  // namespace report
