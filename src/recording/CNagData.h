// The catalogue of the child's recordings: 30 numbered slots with a name, a day and a sound file,
// kept in Nagrane/record.xtr beside the sound files. The main menu shows it through its panel of
// rows and records into the slots' files.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "recording/CNagCatalogueFile.h"

class CNagData {
public:
    static constexpr int kSlots = CNagCatalogueFile::kSlots;
    static constexpr const char* kFolder = "Nagrane";
    static constexpr const char* kCatalogue = "Nagrane/record.xtr";
    // The panel's field shows about twenty characters; a longer name is cut on reading and typing.
    static constexpr int kMaxNameLength = 64;

    struct NagRec {
        int16_t number = 0;
        std::string name;
        double date = 0;
        std::string file;
    };

    // Creates the folder and the file with 30 empty slots when the file is missing; the file is
    // read at its first use. The Nagrane folder lies in home (empty: the current folder).
    explicit CNagData(const std::filesystem::path& home = {});
    CNagData(const CNagData&) = delete;
    CNagData& operator=(const CNagData&) = delete;

    // A "Plik" value is used only when it is a plain file name: no separators, no "..", no
    // control characters. Anything else counts as no file.
    static bool IsPlainFileName(const std::string& name);
    // A typed name as the catalogue stores it: control characters dropped, characters that
    // Windows-1250 cannot hold as '?', at most kMaxNameLength characters.
    static std::string CleanName(const std::string& typed);

    const NagRec& Record(int slot) const { return Records().at(slot); }
    // Takes a typed name as the slot's name (cleaned, kept in memory until the slot is recorded);
    // returns it as kept.
    std::string SetName(int slot, const std::string& typed);
    // "Nagrane/" + file + ".wav" of the slot, or empty when it has no file.
    std::string SlotPath(int slot) const;
    // Stores the slot's name, file and today's date in the catalogue file (making the slot's
    // section when it is missing); false when the file cannot be read or written.
    bool PrepareRecording(int slot);
    // Why the last PrepareRecording failed, in Polish.
    const std::string& CatalogueError() const { return error_; }

private:
    // The slots, read from the file at the first call: only the recordings tab needs them.
    std::array<NagRec, kSlots>& Records() const;
    void LoadCatalogue() const;
    void TakeSlots(const CNagCatalogueFile::Slots& slots, int except) const;

    std::filesystem::path folder_;
    std::filesystem::path catalogue_;
    mutable bool loaded_ = false;
    mutable std::array<NagRec, kSlots> records_;
    mutable CNagCatalogueFile file_;
    std::string error_;
};
