/*
 * Collects each finished run's CPU seconds per iteration while still printing the usual console
 * report, then prints the kernel pairs side by side with their ratio. Google Benchmark calls
 * ReportRuns as runs finish, and it fills seconds_, keyed by the full run name. PrintTable must
 * come after all runs, and it looks up each registered kernel under the names kernel/ours and
 * kernel/pixman.
 */
#include "PairTable.h"

#include <algorithm>
#include <cstdio>

#include "BenchPair.h"

namespace bench {

namespace {

// Picks the unit by size, so 2.5e-4 s prints as "  250.00 us" and 3e-8 s as "    30.0 ns", always
// eight characters before the unit.
std::string FormatTime(double seconds) {
    char text[32];
    if (seconds < 1e-6) std::snprintf(text, sizeof text, "%8.1f ns", seconds * 1e9);
    else if (seconds < 1e-3) std::snprintf(text, sizeof text, "%8.2f us", seconds * 1e6);
    else std::snprintf(text, sizeof text, "%8.2f ms", seconds * 1e3);
    return text;
}

}  // namespace

void PairTableReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // CPU time: the machine may be shared, and a kernel's own work is what the pair compares.
        const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const std::string name = run.run_name.str();
        // Only the median aggregate is kept. Once set, it replaces any fastest single run of that
        // name and stops later single runs of that name from overriding it.
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name != "median") continue;
            seconds_[name] = seconds;
            fromMedian_[name] = true;
        } else if (!fromMedian_[name]) {
            // Without a median, repeated runs of one name keep the smallest time.
            auto [it, added] = seconds_.emplace(name, seconds);
            if (!added) it->second = std::min(it->second, seconds);
        }
    }
}

void PairTableReporter::PrintTable(std::ostream& out) const {
    size_t width = 6;
    for (const std::string& k : RegisteredKernels()) width = std::max(width, k.size());
    char line[512];
    std::snprintf(line, sizeof line, "\n%-*s  %11s  %11s  %7s\n", static_cast<int>(width), "kernel", "ours",
                  "pixman", "ratio");
    out << line;
    for (const std::string& kernel : RegisteredKernels()) {
        const auto ours = seconds_.find(kernel + "/" + kOurs);
        const auto pixman = seconds_.find(kernel + "/" + kPixman);
        if (ours == seconds_.end() && pixman == seconds_.end()) continue;  // filtered out
        const std::string oursText = ours != seconds_.end() ? FormatTime(ours->second) : "-";
        const std::string pixmanText = pixman != seconds_.end() ? FormatTime(pixman->second) : "-";
        std::string ratio = "-";
        // The ratio needs both sides and a nonzero pixman time: 3.0 ms against 2.5 ms prints 1.20.
        if (ours != seconds_.end() && pixman != seconds_.end() && pixman->second > 0) {
            char r[32];
            std::snprintf(r, sizeof r, "%7.2f", ours->second / pixman->second);
            ratio = r;
        }
        std::snprintf(line, sizeof line, "%-*s  %11s  %11s  %7s\n", static_cast<int>(width), kernel.c_str(),
                      oursText.c_str(), pixmanText.c_str(), ratio.c_str());
        out << line;
    }
}

}  // namespace bench
