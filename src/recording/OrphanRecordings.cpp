/*
 * Finds the Nagranie*.wav recordings of a folder that no catalogue slot names, and writes each one
 * into a free slot with its file's day and an empty name. NamedFiles gathers the file names the
 * slots hold. FindOrphans lists and sorts the files no slot names. SlotFor picks a slot for each
 * of them in that sorted order. Every write fills Plik, so a slot just taken is no longer free for
 * the next orphan.
 */
#include "recording/OrphanRecordings.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "recording/CNagCatalogueFile.h"
#include "recording/CNagData.h"
#include "recording/IniText.h"
#include "recording/ShortDate.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "Nagranie";
// A folder of recordings holds a few dozen files; a huge one is not searched to its end.
constexpr int kMaxEntries = 10000;

struct Orphan {
    std::string stem;
    double day = shortdate::kNoDate;
};

std::set<std::string> NamedFiles(const CIniText& ini) {
    std::set<std::string> named;
    for (int slot = 0; slot < CNagCatalogueFile::kSlots; ++slot) {
        const std::string file = ini.Read(CNagCatalogueFile::SectionOf(slot), "Plik");
        if (!file.empty()) named.insert(file);
    }
    return named;
}

double DayOfFile(const fs::directory_entry& entry) {
    std::error_code ec;
    const auto written = entry.last_write_time(ec);
    if (ec) return shortdate::kNoDate;
    // The file clock is converted to the system clock and then to time_t, so that the local
    // calendar day can be taken.
    return shortdate::DayOf(std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written)));
}

std::vector<Orphan> FindOrphans(const fs::path& folder, const std::set<std::string>& named) {
    std::vector<Orphan> orphans;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // seen counts every entry, wav or not, so a folder full of other files also stops after
    // kMaxEntries.
    for (int seen = 0; !ec && it != fs::directory_iterator() && seen < kMaxEntries; it.increment(ec), ++seen) {
        const fs::path& path = it->path();
        const std::string stem = path.stem().string();
        if (path.extension() != ".wav" || !stem.starts_with(kPrefix) || named.count(stem) > 0) continue;
        // is_regular_file follows a link, so the separate is_symlink test is what keeps links to
        // .wav files out.
        if (!CNagData::IsPlainFileName(stem) || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        orphans.push_back(Orphan{stem, DayOfFile(*it)});
    }
    // Sorting by stem as text fixes the order in which slots are handed out: "Nagranie10" comes
    // before "Nagranie2".
    std::sort(orphans.begin(), orphans.end(), [](const Orphan& a, const Orphan& b) { return a.stem < b.stem; });
    return orphans;
}

bool IsFree(const CIniText& ini, int slot) {
    const std::string section = CNagCatalogueFile::SectionOf(slot);
    return ini.Read(section, "Plik").empty() && ini.Read(section, "Nazwa").empty();
}

// The slot of the file's own number when it is free, else the first free slot, else -1.
int SlotFor(const CIniText& ini, const std::string& stem) {
    // The text after the prefix must equal the slot number as to_string writes it, so "Nagranie03"
    // never claims slot 3 and gets the first free slot instead.
    const std::string number = stem.substr(kPrefix.size());
    for (int slot = 0; slot < CNagCatalogueFile::kSlots; ++slot)
        if (number == std::to_string(slot) && IsFree(ini, slot)) return slot;
    for (int slot = 0; slot < CNagCatalogueFile::kSlots; ++slot)
        if (IsFree(ini, slot)) return slot;
    return -1;
}

}  // namespace

bool TakeBackOrphanRecordings(const fs::path& folder, CIniText& catalogue) {
    bool taken = false;
    for (const Orphan& orphan : FindOrphans(folder, NamedFiles(catalogue))) {
        const int slot = SlotFor(catalogue, orphan.stem);
        // The loop only fills slots, so no later orphan could find one either.
        if (slot < 0) break;
        const std::string section = CNagCatalogueFile::SectionOf(slot);
        catalogue.Write(section, "Plik", orphan.stem);
        catalogue.Write(section, "Nazwa", "");
        catalogue.Write(section, "Data", shortdate::Format(orphan.day));
        taken = true;
    }
    return taken;
}
