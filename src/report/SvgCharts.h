// The report's charts as inline SVG, drawn by the program itself so that the page needs neither
// scripts nor the network and prints as it looks.
#pragma once

#include <string>
#include <vector>

#include "report/ReportStats.h"

namespace report {

// "w kolejnych dniach" ... and "w dniu" ... for the period a chart steps by.
const char* InPeriods(Period step);
const char* InPeriod(Period step);

// The share of right answers per day (or longer period) as a line, the number of games beneath as bars.
std::string ProgressChart(const GameSeries& series);
// One bar per practised sound and position: the share of right answers.
std::string SoundChart(const std::vector<SoundResult>& sounds);

}  // namespace report
