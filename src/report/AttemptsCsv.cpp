/*
 * Turns the scored attempts into spreadsheet text and writes it out for the command line. Each row
 * holds the local date and time, then the word, phoneme, position and level quoted as CSV needs,
 * then the score as a word and the recording, and ends in CRLF.
 */
#include "report/AttemptsCsv.h"

#include "platform/Clock.h"
#include "report/CsvExport.h"
#include "report/ProgressReport.h"
#include "report/ReportText.h"

namespace report {

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kHeader = "data;godzina;wyraz;głoska;pozycja;poziom;ocena;nagranie\r\n";

}  // namespace

const char* ScoreWord(AttemptScore score) {
    switch (score) {
        case AttemptScore::Right:
            return "dobrze";
        case AttemptScore::Nearly:
            return "prawie";
        case AttemptScore::Wrong:
            break;
    }
    // Wrong, and any value outside the enum, fall through to "źle".
    return "źle";
}

std::string AttemptsCsv(const std::vector<Attempt>& attempts) {
    std::string out = std::string(kByteOrderMark) + kHeader;
    for (const Attempt& a : attempts) {
        // "2026-03-14 09:05:00" in the computer's time zone, split into its date and its time.
        const std::string when = IsoDateTime(ToLocal(plat::SystemTimeFromUnixMs(a.WhenUnixMs)));
        const size_t space = when.find(' ');
        out += when.substr(0, space) + ';' + when.substr(space + 1) + ';';
        for (const std::string* text : {&a.Word, &a.Phoneme, &a.Position, &a.Level}) out += CsvField(*text) + ';';
        out += ScoreWord(a.Score);
        out += ';' + CsvField(a.Recording) + "\r\n";
    }
    return out;
}

int WriteAttemptsCsv(const std::filesystem::path& folder, const std::filesystem::path& csv, std::ostream& out,
                     std::ostream& err) {
    const std::optional<std::vector<Attempt>> attempts = ReadAttempts(folder);
    // Only a missing or unreadable file gives exit code 1. An empty list that was read still
    // yields a file holding just the header.
    if (!attempts) {
        err << "mowiaki: nie ma ocen wymowy do zapisania (brak pliku " << (folder / kAttemptsFile).string()
            << " albo nie da się go odczytać)\n";
        return 1;
    }
    const std::string text = AttemptsCsv(*attempts);
    // The text is handed over as a writer callback, and WriteCommandOutput's result becomes the
    // exit code.
    return WriteCommandOutput(csv, [&text](const plat::ByteSink& sink) { return sink(text); }, out, err);
}

}  // namespace report
