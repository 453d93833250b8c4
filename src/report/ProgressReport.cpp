/*
 * Runs the report and spreadsheet commands. Each checks the statistics file, refuses a target that
 * is that same file, then hands a producer of text to WriteCommandOutput. The report gathers every
 * record through ReportBuilder before any HTML is made, while the spreadsheet streams rows from
 * the file into the output in pieces. Messages go to err with a "mowiaki: " prefix, and the result
 * is the exit code, 0 or 1.
 */
#include "report/ProgressReport.h"

#include <functional>
#include <string>

#include "platform/WholeFile.h"
#include "report/CsvExport.h"
#include "report/ReportPage.h"
#include "report/ReportStats.h"
#include "report/SpeechProgress.h"
#include "report/StatFile.h"

namespace report {

namespace {

namespace fs = std::filesystem;

// Returns true only after printing a message, so a caller can report and stop in one test.
bool Told(StatReadResult result, const fs::path& statFile, std::ostream& err) {
    if (result == StatReadResult::Ok) return false;
    err << "mowiaki: " << StatReadMessage(result, statFile) << "\n";
    return true;
}

bool NamesTheStatistics(const fs::path& statFile, const fs::path& target, std::ostream& err) {
    if (!plat::IsSameFile(target, statFile)) return false;
    err << "mowiaki: \"" << target.string() << "\" to plik statystyk; nie zostanie nadpisany.\n";
    return true;
}

LocalTime Now(int64_t nowUnixMs) { return ToLocal(plat::SystemTimeFromUnixMs(nowUnixMs)); }

}  // namespace

int WriteCommandOutput(const fs::path& target, const plat::ByteProducer& produce, std::ostream& out,
                       std::ostream& err) {
    std::string error;
    // The error text stays empty when the producer itself gave up, so then the caller must print
    // its own reason.
    if (!plat::WriteOutputFileFrom(target, produce, &error)) {
        if (!error.empty()) err << "mowiaki: " << error << "\n";
        return 1;
    }
    std::error_code ec;
    const fs::path shown = fs::absolute(target, ec);
    out << (ec ? target : shown).string() << "\n";
    return 0;
}

int WriteProgressReport(const fs::path& statFile, const fs::path& page, const std::string& childName,
                        int64_t nowUnixMs, std::ostream& out, std::ostream& err) {
    StatFileContents header;
    ReportBuilder builder(nowUnixMs);
    // The whole file is read before the target is checked, so a missing or unreadable statistics
    // file is reported first; header supplies the trailing byte count that Finish needs.
    if (Told(ForEachStatRecord(statFile, [&builder](const StatRecord& r) { builder.Add(r); }, header), statFile, err))
        return 1;
    if (NamesTheStatistics(statFile, page, err)) return 1;
    const ReportData data = builder.Finish(header.TailBytes);
    // The file's name is enough for the reader: the child is named in the title.
    const PageContext context{statFile.filename().string(), childName, Now(nowUnixMs)};
    // The speaking game's attempts lie beside the statistics file; none is simply no section.
    const std::vector<SpeechCell> speech = SpeechCells(ReadAttempts(statFile.parent_path()).value_or(std::vector<Attempt>{}));
    const std::string html = ReportHtml(data, context, speech);
    return WriteCommandOutput(page, [&html](const plat::ByteSink& sink) { return sink(html); }, out, err);
}

// Row by row from the statistics file into the spreadsheet: neither is ever held whole.
int WriteStatCsv(const fs::path& statFile, const fs::path& csv, int64_t nowUnixMs, std::ostream& out,
                 std::ostream& err) {
    if (Told(CheckStatFile(statFile), statFile, err)) return 1;
    if (NamesTheStatistics(statFile, csv, err)) return 1;
    StatFileContents header;
    StatReadResult read = StatReadResult::Ok;
    // Rows gather in piece and go to the sink each time it reaches 64 KiB (65536 bytes); after a
    // failed write, later records are still read but no longer appended.
    const int code = WriteCommandOutput(csv, [&](const plat::ByteSink& sink) {
        constexpr size_t kPiece = 64 * 1024;
        std::string piece = StatCsvRows::Head();
        StatCsvRows rows(nowUnixMs);
        bool written = true;
        read = ForEachStatRecord(statFile, [&](const StatRecord& r) {
            if (!written) return;
            rows.Append(piece, r);
            if (piece.size() >= kPiece) {
                written = sink(piece);
                piece.clear();
            }
        }, header);
        return written && read == StatReadResult::Ok && sink(piece);
    }, out, err);
    // A read failure makes the producer return false, which leaves the write's error empty, so the
    // read's reason is printed here instead.
    if (code != 0 && read != StatReadResult::Ok) Told(read, statFile, err);
    return code;
}

}  // namespace report
