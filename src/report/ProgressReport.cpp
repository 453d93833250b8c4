#include "report/ProgressReport.h"

#include <string>

#include "report/CsvExport.h"
#include "report/OutputFile.h"
#include "report/ReportPage.h"
#include "report/ReportStats.h"
#include "report/StatFile.h"

namespace report {

namespace {

namespace fs = std::filesystem;

bool Read(const fs::path& statFile, StatFileContents& contents, std::ostream& err) {
    const StatReadResult result = ReadStatFile(statFile, contents);
    if (result == StatReadResult::Ok) return true;
    err << "mowiaki: " << StatReadMessage(result, statFile) << "\n";
    return false;
}

int Write(const fs::path& statFile, const fs::path& target, const std::string& content, std::ostream& out,
          std::ostream& err) {
    if (IsSameFile(target, statFile)) {
        err << "mowiaki: \"" << target.string() << "\" to plik statystyk; nie zostanie nadpisany.\n";
        return 1;
    }
    std::string error;
    if (!WriteWholeFile(target, content, &error)) {
        err << "mowiaki: " << error << "\n";
        return 1;
    }
    std::error_code ec;
    const fs::path shown = fs::absolute(target, ec);
    out << (ec ? target : shown).string() << "\n";
    return 0;
}

LocalTime Now(int64_t nowUnixMs) { return ToLocal(plat::SystemTimeFromUnixMs(nowUnixMs)); }

}  // namespace

int WriteProgressReport(const fs::path& statFile, const fs::path& page, int64_t nowUnixMs, std::ostream& out,
                        std::ostream& err) {
    StatFileContents contents;
    if (!Read(statFile, contents, err)) return 1;
    const ReportData data = BuildReport(contents, nowUnixMs);
    const PageContext context{statFile.string(), Now(nowUnixMs)};
    return Write(statFile, page, ReportHtml(data, context), out, err);
}

int WriteStatCsv(const fs::path& statFile, const fs::path& csv, int64_t nowUnixMs, std::ostream& out,
                 std::ostream& err) {
    StatFileContents contents;
    if (!Read(statFile, contents, err)) return 1;
    return Write(statFile, csv, StatCsv(contents, nowUnixMs), out, err);
}

}  // namespace report
