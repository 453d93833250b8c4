// Statistics files of any content, as the progress report and the spreadsheet read them: every
// record is counted, left out or shown, and the page always comes out whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "report/CsvExport.h"
#include "report/ReportPage.h"
#include "report/ReportStats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int64_t kNow = 1780315200000;  // 2026-06-01 12:00 UTC
    report::StatFileContents contents;
    if (!report::ParseStatBytes(std::span<const uint8_t>(data, size), contents)) return 0;
    const report::ReportData figures = report::BuildReport(contents, kNow);
    if (figures.Played + figures.Skipped != static_cast<int64_t>(contents.Records.size())) std::abort();
    const std::string page = report::ReportHtml(figures, {"prgst3.stt", "", report::LocalTime{}});
    if (page.find("</html>") == std::string::npos) std::abort();
    const std::string csv = report::StatCsv(contents, kNow);
    if (csv.empty()) std::abort();
    return 0;
}
