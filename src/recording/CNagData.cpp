#include "recording/CNagData.h"

#include <exception>
#include <filesystem>

#include "app/CDisplay.h"
#include "gfx/CBlad.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CPrzyciskP.h"
#include "gfx/controls/CScrollBar.h"
#include "menu/TFormMain.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/TextCodec.h"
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

CNagData::CNagData(const std::filesystem::path& home)
    : folder_(home / kFolder), catalogue_(home / kCatalogue), file_(folder_, catalogue_) {
    for (int i = 0; i < kSlots; ++i) records_[i] = NagRec{};
    CreateCatalogueFile();
    for (int i = 0; i < kSlots; ++i) {
        records_[i].number = static_cast<int16_t>(i);
        records_[i].date = shortdate::kNoDate;
    }
}

CNagData::~CNagData() = default;

std::string CNagData::DateTextOf(double date) { return date > shortdate::kNoDate ? shortdate::Format(date) : std::string(); }

bool CNagData::IsPlainFileName(const std::string& name) {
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
    while (pos < typed.size() && count < kMaxNameLength) {
        const char32_t c = plat::DecodeUtf8(typed, pos);
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
        plat::AppendUtf8(kept, c);
        ++count;
    }
    return plat::Cp1250ToUtf8(plat::Utf8ToCp1250(kept));
}

bool CNagData::CreateCatalogueFile() { return file_.CreateIfMissing(); }

std::array<CNagData::NagRec, CNagData::kSlots>& CNagData::Records() const {
    if (!loaded_) {
        loaded_ = true;
        LoadCatalogue();
    }
    return records_;
}

// Every slot whose section can be read keeps it, wherever another section is missing.
void CNagData::LoadCatalogue() const {
    CNagCatalogueFile::Slots slots;
    file_.Read(slots);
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

void CNagData::BuildPanel(TFormMain& form, plat::Canvas& canvas) {
    form_ = &form;
    canvas_ = &canvas;
    first_ = 0;
    const CDisplay& d = Display();
    const bool small = d.IsSmallSet();
    form.vL_Nazwisko->SetLeft(d.OffsetX + (small ? 229 : 329));
    form.vL_Nazwisko->SetTop(d.OffsetY + (small ? 155 : 200));
    form.vL_Data->SetLeft(d.OffsetX + (small ? 414 : 524));
    form.vL_Data->SetTop(d.OffsetY + (small ? 155 : 200));
    // Beside the rows' date column.
    const int buttonsX = DateLeft() + kDateWidth + 40;
    form.UpButton().SetPosition(buttonsX, -1);
    form.DownButton().SetPosition(buttonsX, -1);
    form.RecordingsBar().SetTrack(form.UpButton().Left() + 4, form.UpButton().Top() + 30, form.DownButton().Top() - 5);
}

int CNagData::RowsLeft() {
    const CDisplay& d = Display();
    return d.OffsetX + (d.IsSmallSet() ? 130 : 244);
}

// Number, name field, a 5-pixel gap, then the date.
int CNagData::DateLeft() { return RowsLeft() + kNumberWidth + kNameWidth + 5; }

// The rows are made when the recordings tab first shows them: most runs never open it, and the
// rows are the last controls of the menu either way.
void CNagData::BuildRows() {
    TFormMain& form = *form_;
    const CDisplay& d = Display();
    const int labelX = RowsLeft();
    try {
        for (int r = 0; r < kRows; ++r) {
            SRow& row = rows_[r];
            const int y = d.SetHeight / 70 * 22 + d.OffsetY + kRowHeight * r;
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
            row.nameField->SetMaxLength(kMaxNameLength);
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
void CNagData::FillRows() {
    for (int r = 0; r < kRows; ++r) {
        SRow& row = rows_[r];
        if (!row.numberLabel) continue;
        const NagRec& rec = Records()[first_ + r];
        row.numberLabel->SetCaption(std::to_string(rec.number + 1) + ".");
        row.nameField->SetText(rec.name);
        row.dateText->SetCaption(DateTextOf(rec.date));
    }
}

int CNagData::TickedRow() const {
    for (int r = 0; r < kRows; ++r)
        if (rows_[r].tickBox && rows_[r].tickBox->IsChecked()) return r;
    return -1;
}

std::string CNagData::RowName(int row) {
    if (row < 0 || row >= kRows || !rows_[row].nameField) return {};
    const std::string clean = CleanName(rows_[row].nameField->Text());
    Records()[first_ + row].name = clean;
    return clean;
}

std::string CNagData::RowPath(int row) const {
    if (row < 0 || row >= kRows) return {};
    const std::string& file = Records()[first_ + row].file;
    if (!IsPlainFileName(file)) return {};
    return (folder_ / (file + ".wav")).string();
}

// Another copy of the program may have recorded other slots meanwhile: the file is read again
// and only this slot changes; the other slots take what the file now holds.
bool CNagData::PrepareRecording(int row) {
    if (row < 0 || row >= kRows) return false;
    const int slot = first_ + row;
    NagRec& rec = Records()[slot];
    CNagCatalogueFile::SSlot values;
    values.name = rec.name;
    values.file = "Nagranie" + std::to_string(rec.number);
    values.date = shortdate::Today();
    CNagCatalogueFile::Slots slots;
    if (!file_.WriteSlot(slot, values, slots)) {
        error_ = file_.Error();
        return false;
    }
    error_.clear();
    rec.file = values.file;
    rec.date = values.date;
    TakeSlots(slots, slot);
    if (rows_[row].dateText) rows_[row].dateText->SetCaption(DateTextOf(rec.date));
    return true;
}

void CNagData::ShowRows() {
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

void CNagData::RedrawRows() {
    for (SRow& row : rows_)
        if (row.tickBox) row.tickBox->Draw();
}

void CNagData::HideRows() {
    for (SRow& row : rows_) {
        if (!row.numberLabel) continue;
        row.numberLabel->Hide();
        row.nameField->Hide();
        row.dateText->Hide();
        row.tickBox->HideControl();
    }
}

bool CNagData::ScrollUp() {
    if (first_ == 0) return false;
    --first_;
    FillRows();
    for (SRow& row : rows_)
        if (row.tickBox) row.tickBox->SetChecked(false);
    if (form_) form_->RecordingsBar().StepUp();
    return true;
}

bool CNagData::ScrollDown() {
    if (first_ > kSlots - kRows - 1) return false;
    ++first_;
    FillRows();
    for (SRow& row : rows_)
        if (row.tickBox) row.tickBox->SetChecked(false);
    if (form_) form_->RecordingsBar().StepDown();
    return true;
}

void CNagData::OnRowClick(int clicked, bool tickBox) {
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
