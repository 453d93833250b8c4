/*
 * Assembles the progress report page as one string: a fixed style sheet plus print margins, a
 * heading, then the summary table, charts, sound chart, speech section and latest games, and
 * finally the small print. Stored or typed text passes through Escape or CssString before it
 * enters the page. A section with nothing to show returns an empty string. When no trusted game
 * was played, only the heading, a notice and the small print appear. Charts come from the SVG
 * chart functions, and wording such as percentages, durations and Polish plurals comes from the
 * report's text helpers.
 */
#include "report/ReportPage.h"

#include <cstdio>

#include "platform/Clock.h"
#include "report/Html.h"
#include "report/SvgCharts.h"

namespace report {

namespace {

// The styles are inline because the page's security policy allows only inline styles. break-inside
// keeps each section and figure on one printed page where it fits.
constexpr const char* kStyle = R"(
@page { size: A4; margin: 14mm; }
* { box-sizing: border-box; }
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; color: #222; margin: 0 auto;
       max-width: 190mm; padding: 12px; font-size: 11pt; line-height: 1.35; }
h1 { font-size: 20pt; margin: 0 0 4px; color: #1d5f8a; }
h2 { font-size: 14pt; margin: 22px 0 6px; color: #1d5f8a; border-bottom: 2px solid #cfe2ef; }
h3 { font-size: 12pt; margin: 14px 0 2px; }
.lead { color: #555; margin: 0 0 10px; }
.empty { font-size: 14pt; padding: 24px; background: #f3f8fb; border-radius: 8px; text-align: center; }
table { border-collapse: collapse; width: 100%; font-size: 9.5pt; }
th, td { border-bottom: 1px solid #ddd; padding: 3px 6px; text-align: right; }
td { white-space: nowrap; }
/* Wide tables keep to the page by wrapping their words: the ten columns of the latest games, and
   the speaking game's progress since its mastery. */
table.recent { font-size: 9pt; }
table.recent td.text, table.speech td:last-child { white-space: normal; }
table.recent th, table.recent td { padding: 3px 4px; }
th:first-child, td:first-child, td.text, th.text { text-align: left; }
th { background: #eef5fa; }
section, figure { break-inside: avoid; page-break-inside: avoid; }
figure { margin: 4px 0 10px; }
figcaption { font-size: 9pt; color: #555; }
svg { width: 100%; height: auto; display: block; }
svg text { font-family: inherit; }
.axis { font-size: 11px; fill: #555; }
.count { font-size: 10px; fill: #7a4b00; }
.label { font-size: 13px; fill: #222; }
.grid { stroke: #e3e3e3; stroke-width: 1; }
.base { stroke: #999; stroke-width: 1; }
.share { fill: none; stroke: #1f77b4; stroke-width: 2.5; }
.dot { fill: #1f77b4; }
.bar { fill: #f0a030; }
.track { fill: #eeeeee; }
.low { fill: #d9534f; } .mid { fill: #f0ad4e; } .high { fill: #4cae4c; }
.small { font-size: 8.5pt; color: #666; margin-top: 20px; }
.skipped { color: #a33; }
.target { stroke: #2e7d32; stroke-width: 1.5; stroke-dasharray: 6 4; }
)";

// Every cell's text is escaped here, so callers pass raw text; isText left-aligns the cell through
// the text class.
std::string Cell(const std::string& text, bool isText = false) {
    return std::string(isText ? "<td class=\"text\">" : "<td>") + Escape(text) + "</td>";
}

std::string SummaryTable(const ReportData& data) {
    std::string out =
        "<section><h2>Podsumowanie gier</h2><table><tr><th class=\"text\">Gra</th><th>Rozegrane gry</th>"
        "<th>Czas gry</th><th>Dobre odpowiedzi</th><th>Podpowiedzi na grę</th><th>Ukończone</th></tr>";
    for (const GameSummary& g : data.Games) {
        out += "<tr>" + Cell(GameName(g.Id), true) + Cell(Number(g.Games));
        // A game never played gets dashes instead of figures, so no share or average is computed
        // from zero games.
        if (g.Games == 0) {
            out += Cell("–") + Cell("–") + Cell("–") + Cell("–") + "</tr>";
            continue;
        }
        // Right answers are a share of all answered tasks, and hints are an average per game: 7
        // hints over 2 games gives 3.5.
        out += Cell(Duration(g.Seconds)) + Cell(Percent(g.Right, g.Right + g.Wrong)) +
               Cell(OneDecimal(static_cast<double>(g.Hints) / static_cast<double>(g.Games))) +
               Cell(Percent(g.Completed, g.Games)) + "</tr>";
    }
    return out + "</table></section>";
}

std::string Charts(const ReportData& data) {
    std::string out = "<h2>Postępy w czasie</h2>";
    for (const GameSeries& s : data.Series) {
        // A game with no points gets no chart and no heading.
        if (s.Points.empty()) continue;
        out += "<figure><h3>" + Escape(GameName(s.Id)) + "</h3>" + ProgressChart(s) + "<figcaption>Linia: odsetek dobrych odpowiedzi " +
               InPeriod(s.Step) + ". Słupki: liczba gier " + InPeriod(s.Step) +
               ".</figcaption></figure>";
    }
    return out;
}

std::string Sounds(const ReportData& data) {
    // No sound results means no section at all, heading included.
    if (data.Sounds.empty()) return {};
    return "<section><h2>Dobre odpowiedzi według głoski i pozycji</h2>"
           "<p class=\"lead\">Krótkie, czerwone słupki pokazują głoski, które sprawiają dziecku najwięcej trudności.</p>" +
           SoundChart(data.Sounds) + "</section>";
}

std::string Shares(const ScoreCounts& c) {
    // Three shares of one total, in the order right / nearly / wrong. A dash is shown when nothing
    // was scored, which also avoids dividing by zero.
    if (c.Total() == 0) return "–";
    return Percent(c.Right, c.Total()) + " / " + Percent(c.Nearly, c.Total()) + " / " + Percent(c.Wrong, c.Total());
}

// Whether the last 20 attempts hold 80 % "dobrze", and since which game.
std::string Mastery(const SpeechCell& cell) {
    const std::string last = Percent(cell.LastWindow.Right, cell.LastWindow.Total()) + " z " +
                             CountedNoun(cell.LastWindow.Total(), "próby", "prób", "prób");
    // Without mastery, only the latest window is shown. With mastery, the start date of the game
    // where it was reached comes first.
    if (!cell.MasteredInGame) return last;
    const SpeechGame& game = cell.Games[*cell.MasteredInGame];
    // MasteredInGame indexes Games, and the date shown is that game's start in local time.
    return "★ od " + PolishDate(ToLocal(plat::SystemTimeFromUnixMs(game.StartUnixMs))) + "; teraz " + last;
}

std::string SpeechSection(const std::vector<SpeechCell>& speech) {
    // With no cells, the whole section is left out, heading and figures included.
    if (speech.empty()) return {};
    std::string out =
        "<section><h2>Wymowa</h2><p class=\"lead\">Każde słowo powiedziane w grze „Powiedz” i jego ocena: dobrze / "
        "prawie / źle. ★ oznacza, że w ostatnich " + std::to_string(kMasteryWindow) + " próbach było co najmniej " +
        std::to_string(kMasteryPercent) + "% ocen „dobrze” – można przejść do trudniejszych ćwiczeń.</p>"
        "<table class=\"speech\"><tr><th class=\"text\">Głoska</th><th class=\"text\">Pozycja</th><th>Próby</th>"
        "<th>Ostatnia gra<br>dobrze / prawie / źle</th><th>Wszystkie gry<br>dobrze / prawie / źle</th><th>Ostatnie " + std::to_string(kMasteryWindow) + " prób</th></tr>";
    for (const SpeechCell& c : speech) {
        // Each row holds the total attempts, the shares in the latest game, the shares over all
        // games, and the mastery text.
        out += "<tr>" + Cell(c.Phoneme, true) + Cell(c.Position, true) + Cell(std::to_string(c.Counts.Total())) +
               Cell(Shares(c.Games.back().Counts)) + Cell(Shares(c.Counts)) + Cell(Mastery(c)) + "</tr>";
    }
    out += "</table></section>";
    // The figures follow the table in the same order, one per phoneme and position.
    for (const SpeechCell& c : speech)
        out += "<figure><h3>" + Escape(c.Phoneme + " – " + c.Position) + "</h3>" + SpeechChart(c) +
               "<figcaption>Jeden słupek to jedna gra: zielony – dobrze, żółty – prawie, czerwony – źle. "
               "Linia przerywana: " + std::to_string(kMasteryPercent) + "%.</figcaption></figure>";
    return out;
}

std::string RecentTable(const ReportData& data) {
    // The heading counts the rows actually shown. &shy; lets the long column names break with a
    // hyphen in the narrow table.
    std::string out = "<section><h2>Ostatnie gry (" + std::to_string(data.Recent.size()) +
                      ")</h2><table class=\"recent\"><thead><tr><th class=\"text\">Data</th><th class=\"text\">Gra</th>"
                      "<th class=\"text\">Ilość zadań</th>"
                      "<th class=\"text\">Głoski</th><th class=\"text\">Pozycje</th><th>Czas</th><th>Dobre</th>"
                      "<th>Błędne</th><th>Podpo&shy;wiedzi</th><th>Ukoń&shy;czona</th></tr></thead>";
    for (const StatRecord& r : data.Recent) {
        const LocalTime t = ToLocal(r.Poczatek);
        // Room for "HH:MM" and its terminator; snprintf truncates rather than overruns if a field
        // has more digits.
        char clock[8];
        std::snprintf(clock, sizeof clock, "%02d:%02d", t.Hour, t.Minute);
        out += "<tr>" + Cell(PolishDate(t) + " " + clock, true) + Cell(GameName(r.IdGry), true) +
               Cell(AmountName(r.Poziom), true) + Cell(PhonemeList(r.Gloski), true) + Cell(PositionList(r.Pozycja), true) +
               Cell(Duration(r.Czas)) + Cell(std::to_string(r.Dobre)) + Cell(std::to_string(r.Zle)) +
               Cell(std::to_string(r.Pomoc)) + Cell(r.Ukonczona ? "tak" : "nie") + "</tr>";
    }
    return out + "</table></section>";
}

// "Raport postępów: Ala", or without a child just "Raport postępów": the page's heading.
std::string Subject(const PageContext& context) {
    return context.ChildName.empty() ? "Raport postępów" : "Raport postępów: " + context.ChildName;
}

// Printed, every page repeats whose report it is at its top, and its number of all at the bottom,
// so that loose pages of two children cannot be mixed up.
// The margins do not inherit the body's font, so they name it again.
std::string PrintedPageMargins(const PageContext& context) {
    const std::string look = "font-family: \"DejaVu Sans\", \"Liberation Sans\", Arial, sans-serif; font-size: 9pt; color: #555;";
    // These are paged-media margin boxes. The subject and date go through CssString, so a child's
    // name holding a quote or "</style>" stays text. counter(pages) gives the total page count.
    return "@page { @top-left { content: " + CssString(Subject(context)) + "; vertical-align: bottom; " + look + " }"
           " @top-right { content: " + CssString("Mowiaki, " + PolishDate(context.Generated)) + "; vertical-align: bottom; " +
           look + " } @bottom-right { content: \"strona \" counter(page) \" z \" counter(pages); " + look + " } }\n";
}

std::string Heading(const ReportData& data, const PageContext& context) {
    std::string out = "<h1>" + Escape(Subject(context)) + "</h1><p class=\"lead\">Mowiaki – gry logopedyczne. Raport z " +
                      Escape(PolishDate(context.Generated)) + ".";
    // The date range comes from the first and last local day of a trusted game, so it is shown
    // only once there is one; otherwise those days are 0.
    if (data.Played > 0) {
        out += " Rozegrano " + CountedNoun(data.Played, "grę", "gry", "gier") + " od " +
               Escape(PolishDate(FromDayNumber(data.FirstDay))) + " do " + Escape(PolishDate(FromDayNumber(data.LastDay))) + ".";
    }
    return out + "</p>";
}

std::string SmallPrint(const ReportData& data, const PageContext& context) {
    std::string out = "<div class=\"small\"><p>Dane z pliku statystyk " + Escape(context.StatFileName) +
                      ". Czas gier liczony jest od rozpoczęcia do zakończenia gry; gra pozostawiona bez ruchu na "
                      "dwie minuty nie jest zapisywana. Gra, w której ćwiczono kilka głosek lub pozycji, liczy się "
                      "przy każdej z nich.";
    // Games[0] is the summary of the game with id 1, and the note about its completion flag
    // appears only when that game was played.
    if (data.Games[0].Games > 0)
        out += " W grze „Podpisz” starsze wersje programu zapisywały znacznik ukończenia odwrotnie, więc odsetek "
               "ukończonych gier może tam być zaniżony lub zawyżony.";
    out += "</p>";
    // Skipped counts the records that failed CheckRecord; this note lists the same reasons in
    // words.
    if (data.Skipped > 0)
        out += "<p class=\"skipped\">Zapisy z niemożliwymi wartościami (nieznana gra, data sprzed 2000 roku lub z "
               "przyszłości, ujemne liczby) nie są wliczone: pominięto " +
               CountedNoun(data.Skipped, "zapis", "zapisy", "zapisów") + ".</p>";
    // The page says a last record was incomplete only when the reader left trailing bytes.
    if (data.TailBytes > 0) out += "<p>Ostatni zapis w pliku jest niepełny i został pominięty.</p>";
    return out + "</div>";
}

}  // namespace

std::string ReportHtml(const ReportData& data, const PageContext& context, const std::vector<SpeechCell>& speech) {
    // The Content-Security-Policy allows no scripts, images or other loads and permits only inline
    // styles, so the opened page fetches nothing.
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"pl\"><head><meta charset=\"utf-8\">"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>" + Escape(Subject(context)) + " – Mowiaki</title><style>";
    page += kStyle;
    page += PrintedPageMargins(context);
    page += "</style></head><body>\n";
    page += Heading(data, context);
    // With no trusted game the tables and charts would be empty, so a single notice replaces them.
    if (data.Played == 0) {
        page += "<p class=\"empty\">Nie rozegrano jeszcze żadnej gry.</p>";
    } else {
        page += SummaryTable(data);
        page += Charts(data);
        page += Sounds(data);
        page += SpeechSection(speech);
        page += RecentTable(data);
    }
    page += SmallPrint(data, context);
    page += "\n</body></html>\n";
    return page;
}

}  // namespace report
