/*
 * Builds the worksheet page as one HTML string. WorksheetHtml adds the head and the style, then
 * either Sheets, which splits every section's words into sheets of kCardsPerSheet cards, or
 * EmptySheet when no section has a word. Each card asks the PictureSource for its word's picture
 * and shows the word's letters with the practised ones marked. A note naming the sections without
 * words goes at the end of the last sheet.
 */
#include "report/WorksheetPage.h"

#include <algorithm>

#include "content/CSlowa.h"
#include "content/Maski.h"
#include "content/SoundNames.h"
#include "report/Html.h"

namespace report {

namespace {

// Twelve cards and the lines around them fill less than the 273 mm an A4 page leaves inside its
// margins, so a sheet never spills onto a second page; the dashed edges are where to cut.
constexpr const char* kStyle = R"(
@page { size: A4; margin: 12mm; }
* { box-sizing: border-box; }
body { margin: 0; font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; color: #222; }
.sheet { width: 186mm; margin: 0 auto; background: #fff; }
h1 { font-size: 18pt; line-height: 1.3; margin: 0 0 1mm; color: #1d5f8a; }
.meta { font-size: 9pt; color: #555; margin: 0 0 4mm; }
.cards { display: grid; grid-template-columns: repeat(3, 1fr); gap: 4mm; }
.card { break-inside: avoid; page-break-inside: avoid; height: 57mm; margin: 0; padding: 2mm;
        border: 0.4mm dashed #8aa4b8; border-radius: 3mm; display: flex; flex-direction: column;
        align-items: center; justify-content: space-between; }
.picture { width: 100%; height: 42mm; object-fit: contain; display: block; }
.card figcaption { font-size: 20pt; line-height: 1.2; letter-spacing: 0.03em; }
.mark { color: #d40000; font-weight: bold; }
.empty { font-size: 14pt; padding: 10mm; background: #f3f8fb; border-radius: 3mm; text-align: center; }
.how { font-size: 10pt; margin: 4mm 0 0; }
.note { font-size: 9pt; color: #555; margin: 1mm 0 0; }
@media screen {
  html { background: #e4eaef; }
  .sheet { width: 210mm; padding: 12mm; margin: 6mm auto; box-shadow: 0 1px 5px rgba(0, 0, 0, 0.3); }
}
@media print { .sheet + .sheet { break-before: page; page-break-before: always; } }
)";

constexpr const char* kVoicedAtTheEnd = kVoicedAtTheEndNote;

std::string SectionTitle(const WorksheetSection& section) {
    return "Głoska " + PhonemeLetters(section.Phoneme) + " " + PositionPhrase(section.Position);
}

// True only for a voiced phoneme in the word's final position; both the note on missing sections
// and the empty sheet use it to add the voiced-at-the-end note.
bool VoicedAtTheEnd(const WorksheetSection& section) {
    return (section.Phoneme & GL_VOICED) && section.Position == POS_WYGLOS;
}

std::string Card(const WordSource& word, const PictureSource& picture) {
    // Without a picture source every card gets the empty picture box.
    const std::string uri = picture ? picture(word.Key) : std::string();
    std::string out = "<figure class=\"card\">";
    if (uri.empty())
        out += "<div class=\"picture\"></div>";  // the word alone; the child can draw the picture
    else
        out += "<img class=\"picture\" src=\"" + Escape(uri) + "\" alt=\"" + Escape(word.Word) + "\">";
    return out + "<figcaption>" + MarkedWord(word.Letters) + "</figcaption></figure>";
}

// The page count appears only when a section spans more than one sheet: 14 words give "strona 1 z
// 2" and "strona 2 z 2".
std::string Meta(const std::string& lead, const LocalTime& made, int page, int pages) {
    std::string out = "<p class=\"meta\">" + Escape(lead) + " · " + PolishDate(made);
    if (pages > 1) out += " · strona " + std::to_string(page) + " z " + std::to_string(pages);
    return out + "</p>";
}

// The sections that have no cards, named for a note under the last sheet.
std::string MissingNote(const WorksheetContent& choice) {
    std::string names;
    bool voiced = false;
    for (const WorksheetSection& s : choice.Sections) {
        if (!s.Words.empty()) continue;
        names += (names.empty() ? "" : "; ") + PhonemeLetters(s.Phoneme) + " " + PositionPhrase(s.Position);
        // One voiced final section among the missing ones is enough to add the note.
        voiced = voiced || VoicedAtTheEnd(s);
    }
    if (names.empty()) return {};
    std::string out = "<p class=\"note\">Bez kart, bo program nie ma takich wyrazów: " + Escape(names) + ".";
    if (voiced) out += std::string(" ") + kVoicedAtTheEnd;
    return out + "</p>";
}

std::string Sheets(const WorksheetContent& choice, const LocalTime& made, const PictureSource& picture) {
    // With several sections the first sheet also names the whole choice.
    std::string lead = "Karty pracy Mowiaki";
    if (choice.Sections.size() > 1) lead += ": " + ChoiceTitle(choice.Phonemes, choice.Positions);
    std::vector<std::string> sheets;
    for (const WorksheetSection& section : choice.Sections) {
        const int count = static_cast<int>(section.Words.size());
        // Rounded up: 13 words give (13+11)/12 = 2 sheets; a section with no words gives 0 and
        // adds no sheet.
        const int pages = (count + kCardsPerSheet - 1) / kCardsPerSheet;
        for (int page = 0; page < pages; ++page) {
            std::string sheet = "<section class=\"sheet\"><h1>" + Escape(SectionTitle(section)) + "</h1>" +
                                Meta(lead, made, page + 1, pages) + "<div class=\"cards\">";
            // Reset after the first sheet is built, so only the first sheet of the whole page
            // names the choice.
            lead = "Karty pracy Mowiaki";
            // The last sheet of a section holds the rest: with 13 words the second sheet shows
            // index 12 only.
            const int end = std::min(count, (page + 1) * kCardsPerSheet);
            for (int i = page * kCardsPerSheet; i < end; ++i) sheet += Card(*section.Words[static_cast<size_t>(i)], picture);
            sheets.push_back(sheet + "</div><p class=\"how\">" + kWorksheetAdvice + "</p>");
        }
    }
    std::string out;
    for (size_t i = 0; i < sheets.size(); ++i)
        out += sheets[i] + (i + 1 == sheets.size() ? MissingNote(choice) : "") + "</section>\n";
    return out;
}

std::string EmptySheet(const WorksheetContent& choice, const LocalTime& made) {
    const bool allVoicedAtTheEnd = std::all_of(choice.Sections.begin(), choice.Sections.end(), VoicedAtTheEnd);
    std::string out = "<section class=\"sheet\"><h1>" + Escape(ChoiceTitle(choice.Phonemes, choice.Positions)) +
                      "</h1>" + Meta("Karty pracy Mowiaki", made, 1, 1) +
                      "<p class=\"empty\">Program nie ma wyrazów z wybranymi głoskami w wybranych miejscach. "
                      "Wybierz inne głoski lub pozycje.";
    // all_of gives true for no sections, hence the emptiness check: the voiced-end note appears
    // only when every chosen section is a voiced phoneme at the end.
    if (allVoicedAtTheEnd && !choice.Sections.empty()) out += std::string("<br>") + kVoicedAtTheEnd;
    return out + "</p></section>\n";
}

}  // namespace

std::string MarkedWord(const std::string& letters) {
    std::string out;
    // Each letter group from WordLetters is escaped; the practised ones are wrapped in the red
    // mark span.
    for (const WordLetter& letter : WordLetters(letters))
        out += letter.Practised ? "<span class=\"mark\">" + Escape(letter.Text) + "</span>" : Escape(letter.Text);
    return out;
}

std::string WorksheetHtml(const WorksheetContent& choice, const LocalTime& made, const PictureSource& picture) {
    // One section with a word is enough for the sheets; otherwise the page is a single sheet
    // carrying the whole choice's title.
    const bool anyWords = std::any_of(choice.Sections.begin(), choice.Sections.end(),
                                      [](const WorksheetSection& s) { return !s.Words.empty(); });
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"pl\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>Karty pracy – " +
        Escape(ChoiceTitle(choice.Phonemes, choice.Positions)) + "</title><style>";
    page += kStyle;
    page += "</style></head><body>\n";
    page += anyWords ? Sheets(choice, made, picture) : EmptySheet(choice, made);
    return page + "</body></html>\n";
}

}  // namespace report
