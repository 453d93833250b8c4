/*
 * Turns a worksheet request into its sections and writes the page. The card count is the sum of
 * the sections' words, and each card's picture is fetched from the data folder as a data: address
 * while the page is built.
 */
#include "report/Worksheet.h"

#include "platform/WholeFile.h"
#include "report/WordPictureData.h"
#include "report/WorksheetPage.h"

namespace report {

namespace {

namespace fs = std::filesystem;

WorksheetContent ChoiceOf(const WorksheetRequest& request) {
    return {request.Phonemes, request.Positions,
            WorksheetSections(request.Phonemes, request.Positions, request.Words)};
}

int Cards(const WorksheetContent& choice) {
    int cards = 0;
    for (const WorksheetSection& section : choice.Sections) cards += static_cast<int>(section.Words.size());
    return cards;
}

}  // namespace

int WorksheetCardCount(const WorksheetRequest& request) { return Cards(ChoiceOf(request)); }

WorksheetOutcome WriteWorksheet(const WorksheetRequest& request, const fs::path& page) {
    WorksheetOutcome outcome;
    std::error_code ec;
    const fs::path absolute = fs::absolute(page, ec);
    // When the absolute path cannot be made, the outcome keeps the path as given.
    outcome.Page = ec ? page : absolute;
    // Checked before anything is built, so a page path naming the statistics file leaves that file
    // untouched and Written false.
    if (plat::IsSameFile(page, request.StatFile)) {
        outcome.Error = "\"" + page.string() + "\" to plik statystyk; nie zostanie nadpisany.";
        return outcome;
    }
    const WorksheetContent choice = ChoiceOf(request);
    outcome.Cards = Cards(choice);
    const fs::path dataDir = request.DataDir;
    const PictureSource picture = [&dataDir](const std::string& key) { return WordPictureDataUri(dataDir, key); };
    const std::string html = WorksheetHtml(choice, ToLocal(plat::SystemTimeFromUnixMs(request.NowUnixMs)), picture);
    outcome.Written = plat::WriteOutputFile(page, html, &outcome.Error);
    return outcome;
}

}  // namespace report
