#include "recording/CNagCatalogueFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/FolderLock.h"
#include "platform/SystemError.h"
#include "platform/WholeFile.h"
#include "recording/CNagData.h"
#include "recording/OrphanRecordings.h"
#include "recording/ShortDate.h"

namespace {

namespace fs = std::filesystem;

// Holders keep the lock for one read and one write of a few kilobytes.
constexpr int kLockWaitMs = 3000;

CNagCatalogueFile::SSlot SlotOf(const CIniText& ini, int slot) {
    const std::string section = CNagCatalogueFile::SectionOf(slot);
    CNagCatalogueFile::SSlot s;
    s.date = shortdate::kNoDate;
    if (!ini.HasSection(section)) return s;
    const std::string file = ini.Read(section, "Plik");
    s.file = CNagData::IsPlainFileName(file) ? file : std::string();
    s.name = CNagData::CleanName(ini.Read(section, "Nazwa"));
    const double date = shortdate::Parse(ini.Read(section, "Data"));
    if (date > shortdate::kNoDate) s.date = date;
    return s;
}

void ToSlots(const CIniText& ini, CNagCatalogueFile::Slots& slots) {
    for (int slot = 0; slot < CNagCatalogueFile::kSlots; ++slot) slots[slot] = SlotOf(ini, slot);
}

// Damaged: empty, lines that had to be skipped or mended, or names the program never writes
// (control characters, far too long). A section that is merely missing is made when it is used.
bool IsDamaged(const std::string& bytes, const CIniText& ini) {
    if (bytes.empty() || ini.Mended() > 0) return true;
    for (int slot = 0; slot < CNagCatalogueFile::kSlots; ++slot) {
        const std::string name = ini.Read(CNagCatalogueFile::SectionOf(slot), "Nazwa");
        if (CNagData::CleanName(name) != name) return true;
    }
    return false;
}

// Every slot that could be read, in a catalogue of all thirty sections.
CIniText Mended(const CIniText& damaged) {
    CIniText ini;
    for (int slot = 0; slot < CNagCatalogueFile::kSlots; ++slot) {
        const CNagCatalogueFile::SSlot s = SlotOf(damaged, slot);
        const std::string section = CNagCatalogueFile::SectionOf(slot);
        ini.Write(section, "Plik", s.file);
        ini.Write(section, "Nazwa", s.name);
        ini.Write(section, "Data", shortdate::Format(s.date));
    }
    return ini;
}

// Thirty empty slots: what is mended from nothing.
CIniText EmptyCatalogue() { return Mended(CIniText()); }

bool NothingAt(const fs::path& path) {
    std::error_code ec;
    return !fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

CNagCatalogueFile::CNagCatalogueFile(fs::path folder, fs::path file) : folder_(std::move(folder)), file_(std::move(file)) {}

std::string CNagCatalogueFile::SectionOf(int slot) { return "Nagranie" + std::to_string(slot); }

bool CNagCatalogueFile::Fail(std::string text) {
    error_ = std::move(text);
    return false;
}

std::string CNagCatalogueFile::FileError(const char* what, int error) const {
    return std::string(what) + " (" + file_.string() + "): " + plat::SystemErrorText(error) + ".";
}

bool CNagCatalogueFile::CreateIfMissing() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    plat::RemoveLeftoverTemporaries(folder_);
    int error = 0;
    const auto lock = plat::FolderLock::Take(folder_, kLockWaitMs, &error);
    // Another copy may have made it meanwhile.
    if (!NothingAt(file_)) return true;
    return SaveWhole(EmptyCatalogue());
}

bool CNagCatalogueFile::Read(Slots& slots) {
    error_.clear();
    int error = 0;
    // Reading needs no lock, as every write replaces the file whole; mending does.
    const auto lock = plat::FolderLock::Take(folder_, kLockWaitMs, &error);
    CIniText ini;
    const bool read = ReadMended(ini, lock != nullptr);
    ToSlots(ini, slots);
    return read;
}

bool CNagCatalogueFile::WriteSlot(int slot, const SSlot& values, Slots& slots) {
    error_.clear();
    int error = 0;
    const auto lock = plat::FolderLock::Take(folder_, kLockWaitMs, &error);
    if (!lock) {
        if (error == EWOULDBLOCK)
            return Fail("Katalog nagrań zapisuje właśnie inna kopia programu. Proszę spróbować ponownie za chwilę.");
        if (error == ENOENT) return Fail("Nie ma folderu nagrań (" + folder_.string() + "). Nie można zapisać nagrania.");
        return Fail(FileError("Nie można zapisać katalogu nagrań", error));
    }
    CIniText ini;
    if (!ReadMended(ini, true)) return false;
    const std::string section = SectionOf(slot);
    ini.Write(section, "Nazwa", values.name);
    ini.Write(section, "Plik", values.file.empty() ? FileForTake(ini, slot) : values.file);
    ini.Write(section, "Data", shortdate::Format(values.date));
    if (!SaveWhole(ini)) return false;
    ToSlots(ini, slots);
    return true;
}

// The slot's own file when it has one: the therapist chose that row. Otherwise "Nagranie" + slot,
// or the first "Nagranie<slot>-<n>" that no other slot names and nothing on disk holds, so a new
// take never replaces a recording the therapist did not choose.
std::string CNagCatalogueFile::FileForTake(const CIniText& ini, int slot) const {
    const std::string own = SlotOf(ini, slot).file;
    if (!own.empty()) return own;
    const auto isFree = [&](const std::string& stem) {
        for (int other = 0; other < kSlots; ++other)
            if (ini.Read(SectionOf(other), "Plik") == stem) return false;
        return NothingAt(folder_ / (stem + ".wav"));
    };
    const std::string base = "Nagranie" + std::to_string(slot);
    std::string stem = base;
    for (int n = 2; !isFree(stem); ++n) stem = base + "-" + std::to_string(n);
    return stem;
}

// The catalogue as it can be read, with the recordings it lost taken back. Missing: thirty
// empty slots. Damaged: mended (kept aside and written anew when mayMend, else only here).
bool CNagCatalogueFile::ReadMended(CIniText& ini, bool mayMend) {
    std::string bytes;
    bool tooLarge = false;
    switch (plat::ReadWholeFile(file_, CIniText::kMaxFileBytes, bytes)) {
        case plat::ReadResult::Ok: break;
        case plat::ReadResult::Missing:
            ini = EmptyCatalogue();
            TakeBackOrphanRecordings(folder_, ini);
            return true;
        case plat::ReadResult::NotAFile:
            ini = CIniText();
            return Fail("W miejscu katalogu nagrań (" + file_.string() +
                        ") jest folder albo plik specjalny. Aby nagrywać, trzeba go usunąć albo zmienić jego nazwę.");
        case plat::ReadResult::TooLarge: tooLarge = true; break;
        case plat::ReadResult::Failed:
            ini = CIniText();
            return Fail(FileError("Nie można odczytać katalogu nagrań", errno));
    }
    if (tooLarge) {
        ini = EmptyCatalogue();
    } else {
        ini = CIniText::Parse(bytes);
        if (!IsDamaged(bytes, ini)) {
            TakeBackOrphanRecordings(folder_, ini);
            return true;
        }
        ini = Mended(ini);
    }
    TakeBackOrphanRecordings(folder_, ini);
    return !mayMend || Mend(ini, bytes, tooLarge);
}

bool CNagCatalogueFile::Mend(CIniText& ini, const std::string& bytes, bool tooLarge) {
    return KeepAside(bytes, tooLarge) && SaveWhole(ini);
}

// The damaged file stays for the user beside the catalogue, under the first free name of
// record-uszkodzony.xtr, record-uszkodzony-2.xtr, ...; one too large to copy is moved there.
bool CNagCatalogueFile::KeepAside(const std::string& bytes, bool tooLarge) {
    const std::string stem = file_.stem().string() + "-uszkodzony";
    fs::path aside;
    for (int n = 1; aside.empty() || !NothingAt(aside); ++n)
        aside = folder_ / (stem + (n > 1 ? "-" + std::to_string(n) : std::string()) + file_.extension().string());
    int error = 0;
    const bool kept = tooLarge ? std::rename(file_.c_str(), aside.c_str()) == 0 : plat::ReplaceFileWhole(aside, bytes, &error);
    if (!kept) return Fail(FileError("Katalog nagrań jest uszkodzony, a jego kopii nie można zapisać", tooLarge ? errno : error));
    keptAside_ = aside;
    return true;
}

bool CNagCatalogueFile::SaveWhole(const CIniText& ini) {
    int error = 0;
    if (plat::ReplaceFileWhole(file_, ini.Serialize(), &error)) return true;
    if (error == EISDIR) return Fail("W miejscu katalogu nagrań (" + file_.string() + ") jest folder. Aby nagrywać, trzeba go usunąć albo zmienić jego nazwę.");
    return Fail(FileError("Nie można zapisać katalogu nagrań", error));
}
