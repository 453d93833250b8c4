// The progress report as one self-contained HTML page in Polish: summary per game, a chart per
// game played, right answers by sound and position, what the child says well, and the latest games. No scripts, no links
// out; it prints on A4.
#pragma once

#include <string>

#include "report/ReportStats.h"
#include "report/SpeechProgress.h"
#include "report/ReportText.h"

namespace report {

struct PageContext {
    std::string StatFileName;  // the statistics file the figures come from, as shown to the reader
    std::string ChildName;     // whose games these are, as the therapist typed it; empty without a child
    LocalTime Generated;       // when the page was made
};

// speech: the speaking game's cells; its section "Wymowa" shows only when there are some.
std::string ReportHtml(const ReportData& data, const PageContext& context, const std::vector<SpeechCell>& speech = {});

}  // namespace report
