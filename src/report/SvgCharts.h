// The report's charts as inline SVG, drawn by the program itself so that the page needs neither
// scripts nor the network and prints as it looks.
#pragma once

#include <string>
#include <vector>

#include "report/ReportStats.h"
#include "report/SpeechProgress.h"

namespace report {

// "w kolejnych dniach" ... and "w dniu" ... for the period a chart steps by.
const char* InPeriods(Period step);
const char* InPeriod(Period step);

// The share of right answers per day (or longer period) as a line, the number of games beneath as bars.
std::string ProgressChart(const GameSeries& series);
// One bar per practised sound and position: the share of right answers.
std::string SoundChart(const std::vector<SoundResult>& sounds);
// One stacked bar per game of a practised sound and position: the shares of "dobrze", "prawie"
// and "źle", the 80 % line, and a star over the game whose last 20 attempts first reached it.
std::string SpeechChart(const SpeechCell& cell);

}  // namespace report
