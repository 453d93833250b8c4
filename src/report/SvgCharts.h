// The report's charts as inline SVG, drawn by the program itself so that the page needs neither
// scripts nor the network and prints as it looks.
#pragma once

#include <string>
#include <vector>

#include "report/ReportStats.h"

namespace report {

// The share of right answers per day (or week) as a line, the number of games beneath as bars.
std::string ProgressChart(const GameSeries& series);
// One bar per practised sound and position: the share of right answers.
std::string SoundChart(const std::vector<SoundResult>& sounds);

}  // namespace report
