/*
 * Turns a choice of sounds and positions into a worksheet request and writes the page, for two
 * callers. The command line prints the page's path and returns an exit code; the menu's writer
 * returns a WorksheetAnswer instead. Both open the written page through the given opener, or the
 * desktop's handler when the opener is empty.
 */
#include "root/WorksheetCommand.h"

#include "play/CUstGry.h"
#include "platform/Desktop.h"
#include "report/Worksheet.h"
#include "report/WorksheetChoice.h"
#include "root/CommandLine.h"

namespace {

namespace fs = std::filesystem;

bool OpenPage(const PageOpener& open, const fs::path& page) {
    return open ? open(page.string()) : plat::OpenWithDesktop(page.string());
}

std::string NotOpenedText(const fs::path& page) {
    return "Nie udało się otworzyć strony; otwórz ją w przeglądarce: " + page.string();
}

// Settings are never kept between runs, so without names the memory game's record holds what
// every run starts with.
bool ChosenMasks(const CommandLine& line, report::WorksheetRequest& request, std::string& error) {
    // The defaults come first, so each mask starts from what every run starts with. A given sound
    // or position list then replaces its mask, and a name that cannot be parsed leaves its text in
    // error, which gives exit code 2.
    ApplyDefaults();
    request.Phonemes = UstVovore2().Gloski & GL_ALL;
    request.Positions = UstVovore2().Pozycja & POS_ALL;
    if (line.Sounds && !report::ParseSoundNames(*line.Sounds, request.Phonemes, error)) return false;
    return !line.Positions || report::ParsePositionNames(*line.Positions, request.Positions, error);
}

}  // namespace

int RunWorksheetCommand(const CommandLine& line, const WorksheetCommandPlaces& places, std::ostream& out,
                        std::ostream& err) {
    report::WorksheetRequest request;
    std::string error;
    if (!ChosenMasks(line, request, error)) {
        err << "mowiaki: " << error << "\n";
        return 2;
    }
    request.DataDir = places.DataDir;
    request.StatFile = places.StatFile;
    request.NowUnixMs = places.NowUnixMs;
    const fs::path target = line.WorksheetFile.empty() ? fs::path(report::kDefaultWorksheetName) : line.WorksheetFile;
    const report::WorksheetOutcome outcome = report::WriteWorksheet(request, target);
    if (!outcome.Written) {
        err << "mowiaki: " << outcome.Error << "\n";
        return 1;
    }
    out << outcome.Page.string() << "\n";
    int code = 0;
    // A page with no cards is still written, printed and opened, but the exit code becomes 1.
    if (outcome.Cards == 0) {
        err << "mowiaki: program nie ma wyrazów dla wybranych głosek i pozycji; strona mówi o tym.\n";
        code = 1;
    }
    // A page that will not open is reported, but the exit code stays as it is.
    if (line.Open && !OpenPage(places.Open, outcome.Page)) err << "mowiaki: " << NotOpenedText(outcome.Page) << "\n";
    return code;
}

WorksheetWriter MakeMenuWorksheetWriter(MenuWorksheetPlaces places) {
    return [places = std::move(places)](const CUstGry& settings) {
        report::WorksheetRequest request;
        request.Phonemes = settings.Gloski & GL_ALL;
        request.Positions = settings.Pozycja & POS_ALL;
        request.Words = places.Words;
        request.DataDir = places.DataDir;
        request.StatFile = places.StatFile;
        request.NowUnixMs = places.NowUnixMs ? places.NowUnixMs() : 0;
        using Result = WorksheetAnswer::Result;
        // Cards are counted before anything is written, so, unlike the command line, the menu
        // writes no page when no word fits the choice.
        if (report::WorksheetCardCount(request) == 0) return WorksheetAnswer{Result::NoWords, {}};
        const report::WorksheetOutcome outcome =
            report::WriteWorksheet(request, places.StartDir / report::kDefaultWorksheetName);
        if (!outcome.Written) return WorksheetAnswer{Result::NotWritten, outcome.Error};
        if (!OpenPage(places.Open, outcome.Page)) return WorksheetAnswer{Result::NotOpened, NotOpenedText(outcome.Page)};
        return WorksheetAnswer{Result::Opened, outcome.Page.string()};
    };
}
