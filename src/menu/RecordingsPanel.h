// The rows of the main menu's recordings tab: eight rows (number, tick box, name field, date)
// over the 30 slots of the recordings catalogue, scrolled one slot at a time, moving the tab's
// scroll bar along. It borrows the catalogue and the bar.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Action.h"

class CCheckBut;
class CNagData;
class CScrollBar;

namespace plat {
class Canvas;
class Edit;
class Form;
class Label;
}  // namespace plat

class RecordingsPanel {
public:
    static constexpr int kRows = 8;

    explicit RecordingsPanel(CNagData& catalogue);
    ~RecordingsPanel();
    RecordingsPanel(const RecordingsPanel&) = delete;
    RecordingsPanel& operator=(const RecordingsPanel&) = delete;

    // The rows are made on the form when they are first shown, which throws CBlad code 1 when a
    // row cannot be made. Until then the panel has no rows: nothing is ticked and nothing scrolls
    // on the screen.
    void BuildPanel(plat::Form& form, plat::Canvas& canvas, CScrollBar& bar);
    // Where the scroll buttons stand: beside the rows' date column.
    static int ScrollButtonsLeft();

    // The first visible row (0 to 7, top first) whose tick box is on, or -1.
    int TickedRow() const;
    // The row's name as typed, which also becomes the slot's name.
    std::string RowName(int row);
    // "Nagrane/" + file + ".wav" of the row's slot, or empty when it has no file.
    std::string RowPath(int row) const;
    // Stores the row's slot in the catalogue file and shows its new date; false when the file
    // cannot be read or written (CatalogueError tells why).
    bool PrepareRecording(int row);
    std::string CatalogueError() const;
    void ShowRows();
    // Draws the tick boxes again as they are, after the form has painted its background.
    void RedrawRows();
    void HideRows();
    bool ScrollUp();
    bool ScrollDown();

    int First() const { return first_; }
    CNagData& Catalogue() { return catalogue_; }

    // The row controls, for tests.
    plat::Label& NumberLabel(int row) { return *rows_.at(row).numberLabel; }
    CCheckBut& TickBox(int row) { return *rows_.at(row).tickBox; }
    plat::Edit& NameField(int row) { return *rows_.at(row).nameField; }
    plat::Label& DateText(int row) { return *rows_.at(row).dateText; }

private:
    struct SRow {
        std::unique_ptr<plat::Label> numberLabel;
        std::unique_ptr<CCheckBut> tickBox;
        std::unique_ptr<plat::Edit> nameField;
        std::unique_ptr<plat::Label> dateText;
        std::unique_ptr<plat::Action> rowAction;
    };

    static std::string DateTextOf(double date);
    static int RowsLeft();
    static int DateLeft();
    void BuildRows();
    void FillRows();
    void UntickAll();
    void OnRowClick(int row, bool tickBox);

    CNagData& catalogue_;
    int16_t first_ = 0;
    std::array<SRow, kRows> rows_;
    plat::Form* form_ = nullptr;
    plat::Canvas* canvas_ = nullptr;
    CScrollBar* bar_ = nullptr;
};
