// The file of the recordings catalogue, Nagrane/record.xtr, kept so that nothing can lose or block
// a slot: a damaged file is kept aside as a copy and mended, the sections that can be read keep
// their slots, and every change reads the file again and writes it whole under a lock on the
// folder, so two copies of the program on one folder never write from a stale reading.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "recording/IniText.h"

class CNagCatalogueFile {
public:
    static constexpr int kSlots = 30;

    // One slot as the file holds it, its values already checked: a plain file name or empty, a
    // clean name of sane length, a real date or none.
    struct SSlot {
        std::string file;
        std::string name;
        double date = 0;
    };
    using Slots = std::array<SSlot, kSlots>;

    CNagCatalogueFile(std::filesystem::path folder, std::filesystem::path file);

    // Makes the folder and a file of 30 empty slots when nothing lies at the file's place;
    // removes what writers killed before their rename left in the folder.
    bool CreateIfMissing();
    // The slots in the file; a slot whose section is missing is empty. A damaged file is kept
    // aside and mended first, when the lock can be had. False, with Error(), when there is
    // nothing that can be read (a folder or a special file there, no permission).
    bool Read(Slots& slots);
    // Reads the file again under the lock, sets the slot's three values (its section made anew if
    // it is missing) and writes the file whole; slots then holds every slot as written. An empty
    // file value lets the catalogue choose one that holds no other recording. False, with
    // Error() naming the cause, when the file cannot be read or written.
    bool WriteSlot(int slot, const SSlot& values, Slots& slots);

    // Why the last Read or WriteSlot failed, in Polish.
    const std::string& Error() const { return error_; }
    // Where the last damaged file was kept (empty when none was).
    const std::filesystem::path& KeptAside() const { return keptAside_; }

    static std::string SectionOf(int slot);

private:
    bool ReadMended(CIniText& ini, bool mayMend);
    std::string FileForTake(const CIniText& ini, int slot) const;
    bool Mend(CIniText& ini, const std::string& bytes, bool tooLarge);
    bool KeepAside(const std::string& bytes, bool tooLarge);
    bool SaveWhole(const CIniText& ini);
    bool Fail(std::string text);
    std::string FileError(const char* what, int error) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::filesystem::path keptAside_;
    std::string error_;
};
