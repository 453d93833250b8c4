/*
 * Keeps eight rows over a window of catalogue slots starting at first_, so row r stands for slot
 * first_ + r in every lookup, rename and recording. BuildPanel only stores the form, canvas and
 * scroll bar. The first ShowRows builds the row controls, and until then the methods here skip
 * rows that lack them. FillRows copies numbers, names and dates from the catalogue after the build
 * and after each scroll step, and OnRowClick keeps a tick only on the clicked row.
 */
#include "menu/RecordingsPanel.h"

#include <exception>

#include "app/CDisplay.h"
#include "gfx/CBlad.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CScrollBar.h"
#include "platform/Form.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "recording/CNagData.h"
#include "recording/ShortDate.h"

namespace {

constexpr int kRowHeight = 32;
constexpr int kNumberWidth = 26;
constexpr int kNameWidth = 220;
constexpr int kNameHeight = 26;
constexpr int kDateWidth = 100;
constexpr int kDateHeight = 22;

// "Size 11" of the rows is in points: about 15 pixels.
plat::Font RowFont() {
    plat::Font font;
    font.Name = "Arial Black";
    font.Height = 15;
    return font;
}

}  // namespace

RecordingsPanel::RecordingsPanel(CNagData& catalogue) : catalogue_(catalogue) {}

RecordingsPanel::~RecordingsPanel() = default;

std::string RecordingsPanel::DateTextOf(double date) {
    return date > shortdate::kNoDate ? shortdate::Format(date) : std::string();
}

// Stores pointers and resets the view to slot 0; no control is made here, so a failure to build
// rows surfaces later, from ShowRows.
void RecordingsPanel::BuildPanel(plat::Form& form, plat::Canvas& canvas, CScrollBar& bar) {
    form_ = &form;
    canvas_ = &canvas;
    bar_ = &bar;
    first_ = 0;
}

// Example: OffsetX 0 on the larger set gives RowsLeft 244, DateLeft 244+26+220+5 = 495 and the
// buttons at 495+100+40 = 635.
int RecordingsPanel::ScrollButtonsLeft() { return DateLeft() + kDateWidth + 40; }

int RecordingsPanel::RowsLeft() {
    const CDisplay& d = Display();
    return d.OffsetX + (d.IsSmallSet() ? 130 : 244);
}

// Number, name field, a 5-pixel gap, then the date.
int RecordingsPanel::DateLeft() { return RowsLeft() + kNumberWidth + kNameWidth + 5; }

// The rows are made when the recordings tab first shows them: most runs never open it, and the
// rows are the last controls of the menu either way.
void RecordingsPanel::BuildRows() {
    plat::Form& form = *form_;
    const CDisplay& d = Display();
    const int labelX = RowsLeft();
    try {
        for (int r = 0; r < kRows; ++r) {
            SRow& row = rows_[r];
            // Integer division comes first: with SetHeight 600, 600/70 = 8, times 22 gives 176, so
            // row 0 sits at OffsetY+176 and row 7 at OffsetY+400.
            const int y = d.SetHeight / 70 * 22 + d.OffsetY + kRowHeight * r;
            // The tick box fires this action with tickBox true, while the name field's OnClick
            // calls the same handler with false, so clicking a name always ticks its row.
            row.rowAction = std::make_unique<plat::Action>([this, r] { OnRowClick(r, true); });

            // Fixed sizes before the fonts: an auto-sized label would measure its text first.
            row.numberLabel = std::make_unique<plat::Label>(form);
            row.numberLabel->SetAutoSize(false);
            row.numberLabel->SetFont(RowFont());
            row.numberLabel->SetAlignment(plat::Alignment::Right);
            row.numberLabel->SetTransparent(true);
            row.numberLabel->SetBounds(labelX, y, kNumberWidth, kNameHeight);
            row.numberLabel->Hide();

            row.nameField = std::make_unique<plat::Edit>(form);
            row.nameField->SetColor(plat::kWhite);
            row.nameField->SetFont(RowFont());
            row.nameField->SetMaxLength(CNagData::kMaxNameLength);
            row.nameField->SetBounds(labelX + kNumberWidth, y, kNameWidth, kNameHeight);
            row.nameField->OnClick = [this, r] { OnRowClick(r, false); };
            row.nameField->Hide();

            const int dateX = DateLeft();
            row.dateText = std::make_unique<plat::Label>(form);
            row.dateText->SetAutoSize(false);
            row.dateText->SetFont(RowFont());
            row.dateText->SetTransparent(false);
            row.dateText->SetColor(plat::kWhite);
            row.dateText->SetBounds(dateX, y + 2, kDateWidth, kDateHeight);
            row.dateText->Hide();

            row.tickBox = std::make_unique<CCheckBut>(form, "S_CHBUT", *canvas_, dateX + kDateWidth + 5, y, row.rowAction.get());
            row.tickBox->HideControl();
        }
    } catch (const std::exception&) {
        for (SRow& row : rows_) row = SRow{};
        throw CBlad(CBlad::kMissingResources);
    }
    FillRows();
    for (SRow& row : rows_) row.tickBox->HideControl();
}

// The rows show the slots from first_ on; a name typed but not recorded gives way to the stored one.
void RecordingsPanel::FillRows() {
    for (int r = 0; r < kRows; ++r) {
        SRow& row = rows_[r];
        if (!row.numberLabel) continue;
        const CNagData::NagRec& rec = catalogue_.Record(first_ + r);
        row.numberLabel->SetCaption(std::to_string(rec.number + 1) + ".");
        row.nameField->SetText(rec.name);
        row.dateText->SetCaption(DateTextOf(rec.date));
    }
}

// Scans top down, so the uppermost ticked row wins; before the build the answer is -1.
int RecordingsPanel::TickedRow() const {
    for (int r = 0; r < kRows; ++r)
        if (rows_[r].tickBox && rows_[r].tickBox->IsChecked()) return r;
    return -1;
}

// Passes the typed text to CNagData::SetName and returns its answer, so reading a row's name also
// renames the slot. Rows out of range or not yet built give an empty name.
std::string RecordingsPanel::RowName(int row) {
    if (row < 0 || row >= kRows || !rows_[row].nameField) return {};
    return catalogue_.SetName(first_ + row, rows_[row].nameField->Text());
}

std::string RecordingsPanel::RowPath(int row) const {
    if (row < 0 || row >= kRows) return {};
    return catalogue_.SlotPath(first_ + row);
}

bool RecordingsPanel::PrepareRecording(int row) {
    if (row < 0 || row >= kRows) return false;
    const int slot = first_ + row;
    if (!catalogue_.PrepareRecording(slot)) return false;
    if (rows_[row].dateText) rows_[row].dateText->SetCaption(DateTextOf(catalogue_.Record(slot).date));
    return true;
}

std::string RecordingsPanel::CatalogueError() const { return catalogue_.CatalogueError(); }

void RecordingsPanel::ShowRows() {
    if (form_ && !rows_[0].numberLabel) BuildRows();
    for (SRow& row : rows_) {
        if (!row.numberLabel) continue;
        row.numberLabel->Show();
        row.tickBox->Show();
        row.tickBox->SetChecked(false);
        row.nameField->Show();
        row.dateText->Show();
    }
}

void RecordingsPanel::RedrawRows() {
    for (SRow& row : rows_)
        if (row.tickBox) row.tickBox->Draw();
}

void RecordingsPanel::HideRows() {
    for (SRow& row : rows_) {
        if (!row.numberLabel) continue;
        row.numberLabel->Hide();
        row.nameField->Hide();
        row.dateText->Hide();
        row.tickBox->HideControl();
    }
}

void RecordingsPanel::UntickAll() {
    for (SRow& row : rows_)
        if (row.tickBox) row.tickBox->SetChecked(false);
}

bool RecordingsPanel::ScrollUp() {
    if (first_ == 0) return false;
    --first_;
    FillRows();
    // Unticks after every step: a tick marks a screen row, and after the shift that row stands for
    // a different slot.
    UntickAll();
    if (bar_) bar_->StepUp();
    return true;
}

bool RecordingsPanel::ScrollDown() {
    // Stops once first_ would pass kSlots - kRows: with 30 slots and 8 rows, first_ goes no
    // further than 22, whose last row shows slot 29.
    if (first_ > CNagData::kSlots - kRows - 1) return false;
    ++first_;
    FillRows();
    UntickAll();
    if (bar_) bar_->StepDown();
    return true;
}

// On the clicked row, a click on an already ticked box unticks it and clears the focus; any other
// click ticks it and puts the caret in its name field.
void RecordingsPanel::OnRowClick(int clicked, bool tickBox) {
    for (int r = 0; r < kRows; ++r) {
        SRow& row = rows_[r];
        if (!row.tickBox) continue;
        if (r != clicked) {
            if (row.tickBox->IsChecked()) row.tickBox->SetChecked(false);
            continue;
        }
        if (tickBox && row.tickBox->IsChecked()) {
            row.tickBox->SetChecked(false);
            if (form_) form_->SetActiveControl(nullptr);
        } else {
            row.tickBox->SetChecked(true);
            if (form_) form_->SetActiveControl(row.nameField.get());
        }
    }
}
