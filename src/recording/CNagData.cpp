/*
 * Gives the recordings catalogue to the menu. The constructor makes the file when it is missing,
 * and the slots are read from it only at the first Records() call. From then on, PrepareRecording
 * writes one slot through CNagCatalogueFile and copies the file's current state into every other
 * slot.
 */
#include "recording/CNagData.h"

#include <filesystem>

#include "platform/TextCodec.h"
#include "recording/ShortDate.h"

CNagData::CNagData(const std::filesystem::path& home)
    : folder_(home / kFolder), catalogue_(home / kCatalogue), file_(folder_, catalogue_) {
    file_.CreateIfMissing();
    for (int i = 0; i < kSlots; ++i) {
        records_[i].number = static_cast<int16_t>(i);
        records_[i].date = shortdate::kNoDate;
    }
}

bool CNagData::IsPlainFileName(const std::string& name) {
    // Any "..", even inside a name such as "a..b", makes the whole value count as no file.
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

std::string CNagData::CleanName(const std::string& typed) {
    std::string kept;
    size_t pos = 0;
    int count = 0;
    // Only kept characters are counted, so dropped control characters do not shorten the limit: 70
    // letters keep 64.
    while (pos < typed.size() && count < kMaxNameLength) {
        const char32_t c = plat::DecodeUtf8(typed, pos);
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
        plat::AppendUtf8(kept, c);
        ++count;
    }
    return plat::Cp1250ToUtf8(plat::Utf8ToCp1250(kept));
}

std::array<CNagData::NagRec, CNagData::kSlots>& CNagData::Records() const {
    if (!loaded_) {
        // Set before loading, so a failed read is never retried; the slots then stay as Read
        // filled them.
        loaded_ = true;
        LoadCatalogue();
    }
    return records_;
}

// Every slot whose section can be read keeps it, wherever another section is missing.
void CNagData::LoadCatalogue() const {
    CNagCatalogueFile::Slots slots;
    file_.Read(slots);
    // -1 matches no slot, so all thirty slots take the file's values.
    TakeSlots(slots, -1);
}

void CNagData::TakeSlots(const CNagCatalogueFile::Slots& slots, int except) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot == except) continue;
        NagRec& rec = records_[slot];
        rec.file = slots[slot].file;
        rec.name = slots[slot].name;
        rec.date = slots[slot].date;
    }
}

std::string CNagData::SetName(int slot, const std::string& typed) {
    if (slot < 0 || slot >= kSlots) return {};
    NagRec& rec = Records().at(slot);
    // Kept only in memory; the file changes when PrepareRecording writes this slot.
    rec.name = CleanName(typed);
    return rec.name;
}

std::string CNagData::SlotPath(int slot) const {
    if (slot < 0 || slot >= kSlots) return {};
    const std::string& file = Records().at(slot).file;
    if (!IsPlainFileName(file)) return {};
    return (folder_ / (file + ".wav")).string();
}

// Another copy of the program may have recorded other slots meanwhile: the file is read again
// and only this slot changes; the other slots take what the file now holds.
bool CNagData::PrepareRecording(int slot) {
    if (slot < 0 || slot >= kSlots) return false;
    NagRec& rec = Records().at(slot);
    CNagCatalogueFile::SSlot values;
    // The file value is left empty, so WriteSlot keeps the slot's own file or picks one that no
    // other slot uses.
    values.name = rec.name;
    values.date = shortdate::Today();
    CNagCatalogueFile::Slots slots;
    if (!file_.WriteSlot(slot, values, slots)) {
        error_ = file_.Error();
        return false;
    }
    error_.clear();
    rec.file = slots[slot].file;
    rec.date = values.date;
    // This slot is skipped because its file and date were already set from the write above.
    TakeSlots(slots, slot);
    return true;
}
