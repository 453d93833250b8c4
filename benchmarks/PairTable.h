// The console reporter of Google Benchmark that also remembers each run's time, so that the
// kernel pairs can be printed side by side when all runs are done.
#pragma once

#include <map>
#include <ostream>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

class PairTableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // One line per registered kernel that ran: name, ours, pixman, ours / pixman.
    void PrintTable(std::ostream& out) const;

private:
    // CPU seconds per iteration by benchmark name: the median of repetitions when there are
    // several, otherwise the fastest run.
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> fromMedian_;
};

}  // namespace bench
