// The progress report and the spreadsheet from a statistics file of 100,000 games (decades of
// daily play): reading the file, the figures, the page with its charts, and writing it out.
// Goal: well under a second each.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "report/ProgressReport.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 100000;
constexpr int64_t kNow = 1780315200000;  // 2026-06-01 12:00 UTC

// Little-endian, low byte first: Put(out, 0x1234, 2) appends 0x34 then 0x12.
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Twelve games a day from 2004 on, every game and sound in turn.
std::vector<uint8_t> StatFile() {
    std::vector<uint8_t> out;
    // A header of one 4-byte value and eight 2-byte fields, the first of them 2004.
    Put(out, 3, 4);
    for (int i = 0; i < 8; ++i) Put(out, i == 0 ? 2004 : 1, 2);
    for (int n = 0; n < kRecords; ++n) {
        const int day = n / 12;
        // Months of 28 days and years of 336 days keep every date valid without a calendar. Record
        // 5000, for example, is day 416: year 2005, month 3, day 25.
        const int year = 2004 + day / 336, month = 1 + day / 28 % 12, dayOfMonth = 1 + day % 28;
        Put(out, 1 + n % 4, 4);
        for (int field : {year, month, 0, dayOfMonth, 8 + n % 12, n % 60, 0, 0}) Put(out, static_cast<uint32_t>(field), 2);
        Put(out, 1 + n % 3, 2);
        // One bit set that moves with n: 0x100, 0x200, 0x400 and 0x800 in turn.
        Put(out, 0x100u << (n % 4), 2);
        Put(out, 0x1000u << (n % 3), 2);
        Put(out, 60 + n % 300, 4);
        Put(out, n % 5 != 0, 2);
        Put(out, n % 4, 4);
        Put(out, 5 + n % 7, 4);
        Put(out, n % 5, 4);
    }
    return out;
}

class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "mowiaki-report-XXXXXX").string();
        // mkdtemp rewrites the X's in place with the name of the folder it made, so the string is
        // passed as writable.
        if (mkdtemp(pattern.data())) path_ = pattern;
        const std::vector<uint8_t> bytes = StatFile();
        std::ofstream(path_ / "prgst3.stt", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~Folder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void ProgressReport100kRecords(benchmark::State& state) {
    // The statistics file is written before the timed loop, so only reading the file and writing
    // the report are measured.
    Folder folder;
    std::ostringstream out, err;
    for (auto _ : state) {
        if (report::WriteProgressReport(folder.Path() / "prgst3.stt", folder.Path() / "raport.html", "", kNow, out, err) != 0)
            state.SkipWithError(err.str().c_str());
        // Emptying the message stream on each pass keeps it from growing over the iterations.
        out.str("");
    }
    // Counted per record, so the output also shows records per second.
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void Csv100kRecords(benchmark::State& state) {
    Folder folder;
    std::ostringstream out, err;
    for (auto _ : state) {
        if (report::WriteStatCsv(folder.Path() / "prgst3.stt", folder.Path() / "gry.csv", kNow, out, err) != 0)
            state.SkipWithError(err.str().c_str());
        out.str("");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(ProgressReport100kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(Csv100kRecords)->Unit(benchmark::kMillisecond);

}  // namespace
