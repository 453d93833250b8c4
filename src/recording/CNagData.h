// The catalogue of the child's recordings: 30 numbered slots with a name, a day and a sound file,
// kept in Nagrane/record.xtr, and the panel of eight rows (number, tick box, name field, date)
// that shows them on the main menu's recordings tab, scrolled over the 30 slots.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "menu/MenuRecordings.h"
#include "platform/Action.h"
#include "recording/CNagCatalogueFile.h"

class CCheckBut;
class TFormMain;

namespace plat {
class Canvas;
class Control;
class Edit;
class Label;
}  // namespace plat

class CNagData : public IRecordingsPanel {
public:
    static constexpr int kSlots = 30;
    static constexpr int kRows = 8;
    static constexpr const char* kFolder = "Nagrane";
    static constexpr const char* kCatalogue = "Nagrane/record.xtr";
    // The row's field shows about twenty characters; a longer name is cut on reading and typing.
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
    ~CNagData() override;
    CNagData(const CNagData&) = delete;
    CNagData& operator=(const CNagData&) = delete;

    // A "Plik" value is used only when it is a plain file name: no separators, no "..", no
    // control characters. Anything else counts as no file.
    static bool IsPlainFileName(const std::string& name);
    // A typed name as the catalogue stores it: control characters dropped, characters that
    // Windows-1250 cannot hold as '?', at most kMaxNameLength characters.
    static std::string CleanName(const std::string& typed);

    // Places the menu's headings, scroll buttons and bar; the rows are made on the menu when they
    // are first shown, which throws CBlad code 1 when a row cannot be made.
    void BuildPanel(TFormMain& form, plat::Canvas& canvas);

    int TickedRow() const override;
    std::string RowName(int row) override;
    std::string RowPath(int row) const override;
    bool PrepareRecording(int row) override;
    std::string CatalogueError() const override { return error_; }
    void ShowRows() override;
    void RedrawRows() override;
    void HideRows() override;
    bool ScrollUp() override;
    bool ScrollDown() override;

    int First() const { return first_; }
    const NagRec& Record(int slot) const { return Records().at(slot); }

    // The panel's row controls, for tests.
    plat::Label& NumberLabel(int row) { return *rows_.at(row).numberLabel; }
    CCheckBut& TickBox(int row) { return *rows_.at(row).tickBox; }
    plat::Edit& NameField(int row) { return *rows_.at(row).nameField; }
    plat::Label& DateText(int row) { return *rows_.at(row).dateText; }

private:
    std::filesystem::path folder_;
    std::filesystem::path catalogue_;
    struct SRow {
        std::unique_ptr<plat::Label> numberLabel;
        std::unique_ptr<CCheckBut> tickBox;
        std::unique_ptr<plat::Edit> nameField;
        std::unique_ptr<plat::Label> dateText;
        std::unique_ptr<plat::Action> rowAction;
    };

    static std::string DateTextOf(double date);
    bool CreateCatalogueFile();
    // The slots, read from the file at the first call: only the recordings tab needs them.
    std::array<NagRec, kSlots>& Records() const;
    void LoadCatalogue() const;
    void TakeSlots(const CNagCatalogueFile::Slots& slots, int except) const;
    void FillRows();
    void OnRowClick(int row, bool tickBox);

    int16_t first_ = 0;
    mutable bool loaded_ = false;
    mutable std::array<NagRec, kSlots> records_;
    std::array<SRow, kRows> rows_;
    mutable CNagCatalogueFile file_;
    std::string error_;
    void BuildRows();
    static int RowsLeft();
    static int DateLeft();

    TFormMain* form_ = nullptr;
    plat::Canvas* canvas_ = nullptr;
};
