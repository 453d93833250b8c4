/*
 * Builds the report's charts as SVG text: per game, a line of the share of right answers over bars
 * of games per period; right answers by sound and position; and each game's speech scores. All
 * three share the frame from kLeft to kRight and XOf's spacing, and since SVG's y grows downward,
 * a share s is drawn at bottom - (bottom - top) * s. Names and labels pass through Escape before
 * they enter the markup.
 */
#include "report/SvgCharts.h"

#include <algorithm>
#include <cstdio>

#include "platform/Clock.h"
#include "report/Html.h"
#include "report/ReportText.h"

namespace report {

namespace {

// The progress chart's frame, in SVG user units.
constexpr double kWidth = 720, kLeft = 52, kRight = 704;
constexpr double kLineTop = 20, kLineBottom = 180;
constexpr double kBarsTop = 212, kBarsBottom = 262;
constexpr double kHeight = 300;
constexpr size_t kMaxLabels = 12;
// Room between the axis labels and the first and last bar.
constexpr double kPad = 18;

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Points spread evenly between kLeft + kPad and kRight - kPad, a single one in the middle: for n =
// 3 the x values are 70, 378 and 686.
double XOf(size_t i, size_t n) {
    if (n <= 1) return (kLeft + kRight) / 2;
    return kLeft + kPad + (kRight - kLeft - 2 * kPad) * static_cast<double>(i) / static_cast<double>(n - 1);
}

// Divides by right + wrong, so each caller first checks that there was an answer.
double ShareOf(int64_t right, int64_t wrong) {
    return static_cast<double>(right) / static_cast<double>(right + wrong);
}

std::string Text(double x, double y, const std::string& text, const char* anchor, const char* cls) {
    return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" text-anchor=\"" + anchor + "\" class=\"" + cls + "\">" +
           Escape(text) + "</text>";
}

std::string Line(double x1, double y1, double x2, double y2, const char* cls) {
    return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
           "\" class=\"" + cls + "\"/>";
}

std::string Grid() {
    std::string out;
    for (int pct = 0; pct <= 100; pct += 25) {
        // Gridlines every 25 %: 50 % sits at 180 - 160 * 0.5 = 100.
        const double y = kLineBottom - (kLineBottom - kLineTop) * pct / 100.0;
        out += Line(kLeft, y, kRight, y, "grid");
        out += Text(kLeft - 8, y + 4, std::to_string(pct) + "%", "end", "axis");
    }
    out += Text(kLeft - 8, (kBarsTop + kBarsBottom) / 2 + 4, "gry", "end", "axis");
    return out;
}

std::string PeriodLabel(const GameSeries& series, const PeriodPoint& p) {
    const LocalTime t = FromDayNumber(p.FirstDay);
    switch (series.Step) {
        case Period::Day: return PolishDate(t);
        case Period::Week: return "tydzień od " + PolishDate(t);
        // ShortDate is "dd.mm", so from its fourth character on it is the month: "03.2026".
        case Period::Month: return ShortDate(t).substr(3) + "." + std::to_string(t.Year);
        case Period::Year: return std::to_string(t.Year);
    }
    return {};
}

// The date under a point: short for days and weeks, the month or the year for longer periods.
std::string AxisLabel(const GameSeries& series, const PeriodPoint& p) {
    if (series.Step == Period::Day || series.Step == Period::Week) return ShortDate(FromDayNumber(p.FirstDay));
    return PeriodLabel(series, p);
}

std::string ShareLine(const GameSeries& series) {
    const size_t n = series.Points.size();
    std::string points, dots;
    for (size_t i = 0; i < n; ++i) {
        const PeriodPoint& p = series.Points[i];
        // Periods without answers get no point, so the line joins their neighbours; x still comes
        // from the index, keeping each dot above its bar.
        if (p.Right + p.Wrong == 0) continue;
        const double x = XOf(i, n);
        const double y = kLineBottom - (kLineBottom - kLineTop) * ShareOf(p.Right, p.Wrong);
        points += Num(x) + "," + Num(y) + " ";
        dots += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"4\" class=\"dot\"><title>" +
                Escape(PeriodLabel(series, p)) + ": " + Percent(p.Right, p.Right + p.Wrong) + " dobrych</title></circle>";
    }
    if (points.empty()) return {};
    return "<polyline points=\"" + points + "\" class=\"share\"/>" + dots;
}

std::string GameBars(const GameSeries& series) {
    const size_t n = series.Points.size();
    // Starting at 1 keeps the divisor below at least 1 when no period has games.
    int64_t most = 1;
    for (const PeriodPoint& p : series.Points) most = std::max(most, p.Games);
    // The gap between neighbouring bars sets their width: 60 points give 616 / 59 ≈ 10.4, so bars
    // 6.3 wide; the clamp keeps them between 1.5 and 24.
    const double slot = n <= 1 ? (kRight - kLeft) : (kRight - kLeft - 2 * kPad) / static_cast<double>(n - 1);
    const double width = std::clamp(slot * 0.6, 1.5, 24.0);
    const bool numbers = n <= 31;
    std::string out = Line(kLeft, kBarsBottom, kRight, kBarsBottom, "base");
    for (size_t i = 0; i < n; ++i) {
        const PeriodPoint& p = series.Points[i];
        // A bar is at least 1 unit high, so a period with few games stays visible beside the
        // busiest one.
        const double h = std::max(1.0, (kBarsBottom - kBarsTop) * static_cast<double>(p.Games) / static_cast<double>(most));
        const double x = XOf(i, n);
        out += "<rect x=\"" + Num(x - width / 2) + "\" y=\"" + Num(kBarsBottom - h) + "\" width=\"" + Num(width) +
               "\" height=\"" + Num(h) + "\" class=\"bar\"><title>" + Escape(PeriodLabel(series, p)) + ": " +
               CountedNoun(p.Games, "gra", "gry", "gier") + "</title></rect>";
        if (numbers) out += Text(x, kBarsBottom - h - 3, std::to_string(p.Games), "middle", "count");
    }
    return out;
}

std::string DateLabels(const GameSeries& series) {
    const size_t n = series.Points.size();
    // Rounding up keeps labels to at most kMaxLabels: 60 points give a step of 5 and labels at 0,
    // 5, ..., 55; with no points the loop does not run.
    const size_t step = (n + kMaxLabels - 1) / kMaxLabels;
    std::string out;
    for (size_t i = 0; i < n; i += std::max<size_t>(step, 1))
        out += Text(XOf(i, n), kHeight - 16, AxisLabel(series, series.Points[i]), "middle", "axis");
    return out;
}

const char* ShareClass(int64_t right, int64_t wrong) {
    if (right + wrong == 0) return "none";
    const double share = ShareOf(right, wrong);
    // Below half is low, below three quarters mid: 3 right of 4 is exactly 0.75 and counts as
    // high.
    return share < 0.5 ? "low" : share < 0.75 ? "mid" : "high";
}

}  // namespace

const char* InPeriods(Period step) {
    switch (step) {
        case Period::Day: return "w kolejnych dniach";
        case Period::Week: return "w kolejnych tygodniach";
        case Period::Month: return "w kolejnych miesiącach";
        case Period::Year: return "w kolejnych latach";
    }
    return "";
}

const char* InPeriod(Period step) {
    switch (step) {
        case Period::Day: return "w dniu";
        case Period::Week: return "w tygodniu";
        case Period::Month: return "w miesiącu";
        case Period::Year: return "w roku";
    }
    return "";
}

std::string ProgressChart(const GameSeries& series) {
    std::string out = "<svg class=\"chart\" viewBox=\"0 0 " + Num(kWidth) + " " + Num(kHeight) +
                      "\" role=\"img\" xmlns=\"http://www.w3.org/2000/svg\"><title>" +
                      Escape("Dobre odpowiedzi w grze " + GameName(series.Id) +
                             " " + InPeriods(series.Step)) +
                      "</title>";
    // Later elements are painted over earlier ones, so the grid lies under the bars and the share
    // line over them.
    out += Grid();
    out += GameBars(series);
    out += ShareLine(series);
    out += DateLabels(series);
    out += "</svg>";
    return out;
}

std::string SoundChart(const std::vector<SoundResult>& sounds) {
    constexpr double kRow = 28, kLabel = 150, kBar = 160, kBarWidth = 360;
    // The drawing grows by one 28-unit row per sound, plus a margin.
    const double height = kRow * static_cast<double>(sounds.size()) + 8;
    std::string out = "<svg class=\"sounds\" viewBox=\"0 0 " + Num(kWidth) + " " + Num(height) +
                      "\" role=\"img\" xmlns=\"http://www.w3.org/2000/svg\"><title>Dobre odpowiedzi według głoski i "
                      "pozycji</title>";
    for (size_t i = 0; i < sounds.size(); ++i) {
        const SoundResult& s = sounds[i];
        const double y = 4 + kRow * static_cast<double>(i);
        const int64_t answers = s.Right + s.Wrong;
        out += Text(kLabel, y + 18, PhonemeLetters(s.Phoneme) + " – " + PositionName(s.Position), "end", "label");
        // The full-width track is drawn first and the share's rect over it, so the unfilled part
        // shows the share still wrong.
        out += "<rect x=\"" + Num(kBar) + "\" y=\"" + Num(y + 4) + "\" width=\"" + Num(kBarWidth) +
               "\" height=\"18\" class=\"track\"/>";
        std::string note;
        if (answers > 0) {
            const double w = kBarWidth * ShareOf(s.Right, s.Wrong);
            out += "<rect x=\"" + Num(kBar) + "\" y=\"" + Num(y + 4) + "\" width=\"" + Num(w) + "\" height=\"18\" class=\"" +
                   ShareClass(s.Right, s.Wrong) + "\"/>";
            note = Percent(s.Right, answers) + " (" + Number(s.Right) + " z " + Number(answers) + ")";
        } else {
            note = "brak odpowiedzi";
        }
        out += Text(kBar + kBarWidth + 10, y + 18, note + ", " + CountedNoun(s.Games, "gra", "gry", "gier"), "start", "label");
    }
    out += "</svg>";
    return out;
}

namespace {

constexpr double kSpeechTop = 16, kSpeechBottom = 136, kSpeechHeight = 160;

// The bar of one game from the bottom up: right, nearly, wrong.
std::string SpeechBar(const SpeechGame& game, double x, double width) {
    // Each game in a cell exists because an attempt was added to it, so total is at least 1.
    const double total = game.Counts.Total();
    double bottom = kSpeechBottom;
    std::string out;
    const std::pair<int, const char*> parts[] = {
        {game.Counts.Right, "high"}, {game.Counts.Nearly, "mid"}, {game.Counts.Wrong, "low"}};
    for (const auto& [count, cls] : parts) {
        if (count == 0) continue;
        // Parts stack upward and together fill the 120-unit range: 6 right, 3 nearly and 1 wrong
        // are 72, 36 and 12 high.
        const double h = (kSpeechBottom - kSpeechTop) * count / total;
        out += "<rect x=\"" + Num(x - width / 2) + "\" y=\"" + Num(bottom - h) + "\" width=\"" + Num(width) +
               "\" height=\"" + Num(h) + "\" class=\"" + cls + "\"/>";
        bottom -= h;
    }
    return out;
}

}  // namespace

std::string SpeechChart(const SpeechCell& cell) {
    const std::string name = cell.Phoneme + " – " + cell.Position;
    std::string out = "<svg class=\"speech\" viewBox=\"0 0 " + Num(kWidth) + " " + Num(kSpeechHeight) +
                      "\" role=\"img\" xmlns=\"http://www.w3.org/2000/svg\"><title>" +
                      Escape("Oceny wymowy w kolejnych grach: " + name) + "</title>";
    for (int pct : {0, 50, 100}) {
        const double y = kSpeechBottom - (kSpeechBottom - kSpeechTop) * pct / 100.0;
        out += Line(kLeft, y, kRight, y, "grid") + Text(kLeft - 6, y + 4, std::to_string(pct) + "%", "end", "axis");
    }
    const size_t n = cell.Games.size();
    // Bars take 70 % of the space per game, at most 36 units; with no games the divisor is 1.
    const double width = std::min(36.0, (kRight - kLeft - 2 * kPad) / static_cast<double>(std::max<size_t>(n, 1)) * 0.7);
    const size_t labelStep = n > kMaxLabels ? (n + kMaxLabels - 1) / kMaxLabels : 1;
    for (size_t i = 0; i < n; ++i) {
        const double x = XOf(i, n);
        out += SpeechBar(cell.Games[i], x, width);
        // Every labelStep-th game is labelled, and the last always is, so the latest date shows.
        if (i % labelStep == 0 || i + 1 == n)
            out += Text(x, kSpeechBottom + 16, ShortDate(ToLocal(plat::SystemTimeFromUnixMs(cell.Games[i].StartUnixMs))),
                        "middle", "axis");
        // An empty MasteredInGame equals no index, so the star appears only above the game where
        // mastery was first reached.
        if (cell.MasteredInGame == i) out += Text(x, kSpeechTop - 3, "★ 80%", "middle", "label");
    }
    // The target line marks kMasteryPercent; at 80 % it sits at 136 - 120 * 0.8 = 40.
    const double target = kSpeechBottom - (kSpeechBottom - kSpeechTop) * kMasteryPercent / 100.0;
    out += Line(kLeft, target, kRight, target, "target");
    out += "</svg>";
    return out;
}

}  // namespace report
