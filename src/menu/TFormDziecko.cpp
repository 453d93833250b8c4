/*
 * Runs the modal "Kto ćwiczy?" form, where the therapist picks a child from the stored profiles,
 * adds a child by typed name, or switches the child-proof mode for later starts. It also provides
 * free functions that add a child and can move earlier files over to that child. The constructor
 * reads the list once, marks the current child by folder, builds the controls and scrolls so that
 * child is visible. Pick and Scroll change picked_ and first_ and then redraw through ShowRows.
 * AddTyped and ChoosePicked store result_ and close with kChosen, which Choose turns into its
 * return value. Each takeover step is recorded in the profiles before it runs, so ResumeTakeover
 * can finish it at a later start.
 */
#include "menu/TFormDziecko.h"

#include <algorithm>

#include "app/Feedback.h"
#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "app/TFormPytanie.h"
#include "platform/Application.h"
#include "platform/Keys.h"

namespace {

constexpr const char* kTitle = "Kto ćwiczy?";
constexpr const char* kCaption = "Mowiaki";
constexpr int kMargin = 28;
constexpr int kRowHeight = 30;
// FormPaint leaves a band this wide uncovered on every edge.
constexpr int kFrame = 18;  // the notice picture's border, stretched
constexpr plat::Colour kPickedFill = plat::MakeColour(255, 214, 102);

struct FormSize {
    int width;
    int rows;  // names shown at once
};

// The 800x600 set has room for a smaller form with fewer names.
FormSize SizeForSet() { return Display().IsSmallSet() ? FormSize{460, 4} : FormSize{560, 6}; }

plat::Font TextFont(int height, bool bold = false) {
    plat::Font font;
    font.Name = "Arial Black";
    font.Height = height;
    font.Bold = bold;
    return font;
}

// The mark follows the value stored in the profiles: it is set when the form is built and again
// only after a toggle has been saved.
std::string KioskCaption(bool on) {
    return std::string(on ? "[X]" : "[  ]") + " Tryb dziecka (bez wyjścia z menu; koniec trybu: Shift+Ctrl+Esc)";
}

// The box has no parent form.
void Tell(const std::string& text) { plat::App().MessageBox(nullptr, text, kCaption, plat::MessageBoxIcon::Warning); }

}  // namespace

TFormDziecko::TFormDziecko(ChildProfiles& profiles, std::optional<ChildProfile> current) : profiles_(profiles) {
    children_ = profiles_.List();
    if (current) {
        // Children are matched by folder. The loop does not stop at the first match, so the last
        // match wins; with no match picked_ stays -1.
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i].Folder == current->Folder) picked_ = static_cast<int>(i);
    }
    BuildControls();
    const int rows = VisibleRows();
    // With 6 rows and picked_ 8, first_ becomes 3, so rows show children 3 to 8 and the picked
    // child is on the bottom row. An index below the row count leaves first_ at 0.
    if (picked_ >= rows) first_ = picked_ - rows + 1;
    ShowRows();
    // Without its picture the form still works, on its plain colour.
    try {
        LoadJpegBitmap(background_, TFormKomunikat::kBackgroundPath);
    } catch (const std::exception&) {
        // A failed load leaves background_ empty, and FormPaint then returns at once, so this
        // colour is what shows.
        SetColor(plat::MakeColour(255, 240, 200));
    }
    OnPaint = [this] { FormPaint(); };
    OnMouseDown = [this](plat::MouseButton b, plat::ShiftState, int, int) {
        if (b == plat::MouseButton::Left) BeginDrag();
    };
    KeyPreview = true;
    OnKeyPress = [this](char32_t& key) {
        if (key == plat::kCharEscape) {
            // Setting key to 0 keeps Esc and Return from also reaching the focused control.
            key = 0;
            SetModalResult(plat::mrCancel);
        } else if (key == plat::kCharReturn) {
            key = 0;
            // A name that tidies to nothing falls back to the picked child. With no child picked,
            // ChoosePicked leaves the form open.
            if (!TidyChildName(nameEdit_->Text()).empty())
                AddTyped();
            else
                ChoosePicked();
        }
    };
    OnShow = [this] {
        CenterOverMainForm();
        // A first child is typed at once; otherwise the list is what the therapist looks at.
        if (children_.empty()) SetActiveControl(nameEdit_.get());
    };
}

TFormDziecko::~TFormDziecko() = default;

void TFormDziecko::BuildControls() {
    const FormSize size = SizeForSet();
    // For example, 560 - 2*28 = 504 on the larger set.
    const int inner = size.width - 2 * kMargin;
    int y = 20;
    title_ = std::make_unique<plat::Label>(*this);
    title_->SetAutoSize(false);
    title_->SetTransparent(true);
    title_->SetAlignment(plat::Alignment::Center);
    title_->SetFont(TextFont(22, true));
    title_->SetCaption(kTitle);
    title_->SetBounds(kMargin, y, inner, 34);
    y += 44;

    const int listTop = y;
    for (int i = 0; i < size.rows; ++i) {
        auto row = std::make_unique<plat::Label>(*this);
        row->SetAutoSize(false);
        row->SetTransparent(true);
        row->SetFont(TextFont(16));
        // The rows end 90 px short of the right edge, which leaves a column for the up and down
        // buttons.
        row->SetBounds(kMargin, y, inner - 90, kRowHeight - 2);
        row->OnClick = [this, i] { Pick(i); };
        rows_.push_back(std::move(row));
        y += kRowHeight;
    }
    emptyNote_ = std::make_unique<plat::Label>(*this);
    emptyNote_->SetAutoSize(false);
    emptyNote_->SetTransparent(true);
    emptyNote_->SetWordWrap(true);
    emptyNote_->SetFont(TextFont(14));
    emptyNote_->SetCaption("Nie ma jeszcze żadnego dziecka. Wpisz imię poniżej i naciśnij „Dodaj dziecko”.");
    emptyNote_->SetBounds(kMargin, listTop, inner, kRowHeight * 2);
    upButton_ = std::make_unique<plat::PushButton>(*this, "Wyżej");
    upButton_->SetBounds(kMargin + inner - 80, listTop, 80, 28);
    upButton_->OnClick = [this] { Scroll(-1); };
    downButton_ = std::make_unique<plat::PushButton>(*this, "Niżej");
    // At this point y is listTop + rows*kRowHeight, so this lines the down button up with the top
    // of the last row.
    downButton_->SetBounds(kMargin + inner - 80, y - kRowHeight, 80, 28);
    downButton_->OnClick = [this] { Scroll(1); };
    y += 10;

    newLabel_ = std::make_unique<plat::Label>(*this);
    newLabel_->SetTransparent(true);
    newLabel_->SetFont(TextFont(14));
    newLabel_->SetCaption("Nowe dziecko:");
    // The label keeps its automatic size, and its measured width then places the edit field after
    // it.
    newLabel_->SetBounds(kMargin, y + 4, newLabel_->Width(), newLabel_->Height());
    nameEdit_ = std::make_unique<plat::Edit>(*this);
    nameEdit_->SetMaxLength(kMaxChildNameLength);
    nameEdit_->SetFont(TextFont(14));
    const int editLeft = kMargin + newLabel_->Width() + 8;
    // The edit field stops 130 px before the right edge, which leaves the 120 px add button plus a
    // 10 px gap.
    nameEdit_->SetBounds(editLeft, y, kMargin + inner - 130 - editLeft, 30);
    addButton_ = std::make_unique<plat::PushButton>(*this, "Dodaj dziecko");
    addButton_->SetBounds(kMargin + inner - 120, y, 120, 30);
    addButton_->OnClick = [this] { AddTyped(); };
    y += 42;

    kioskButton_ = std::make_unique<plat::PushButton>(*this, KioskCaption(profiles_.KioskAtStart()));
    kioskButton_->SetBounds(kMargin, y, inner, 28);
    kioskButton_->OnClick = [this] { ToggleKiosk(); };
    y += 44;

    chooseButton_ = std::make_unique<plat::PushButton>(*this, "Zmień");
    chooseButton_->SetBounds(size.width / 2 - 130, y, 120, 32);
    chooseButton_->OnClick = [this] { ChoosePicked(); };
    cancelButton_ = std::make_unique<plat::PushButton>(*this, "Anuluj");
    cancelButton_->SetBounds(size.width / 2 + 10, y, 120, 32);
    cancelButton_->OnClick = [this] { SetModalResult(plat::mrCancel); };
    y += 32 + 24;

    // The form's height is whatever y the stacked controls reached.
    SetBounds(0, 0, size.width, y);
    // This must follow SetBounds, because the rounded shape is taken from the client rectangle as
    // it is now.
    SetShape(plat::Region::RoundRect(ClientRect(), 25, 25));
}

// The notice's frame and colours: its picture stretched to the form, the inside (whose heading and
// bulb belong to the notices) covered with the picture's own paper colour.
void TFormDziecko::FormPaint() {
    plat::Canvas& c = GetCanvas();
    if (background_.Width() == 0) return;
    c.StretchDraw(ClientRect(), background_);
    c.Brush = plat::BrushStyle::Solid;
    c.BrushPattern = nullptr;
    // The fill colour is sampled from the picture itself, at its horizontal middle and 30 px above
    // its bottom.
    c.BrushColour = background_.Pixel(background_.Width() / 2, background_.Height() - 30);
    c.FillRect(plat::Rect{kFrame, kFrame, Width() - kFrame, Height() - kFrame});
}

void TFormDziecko::ShowRows() {
    const int rows = VisibleRows();
    for (int i = 0; i < rows; ++i) {
        plat::Label& row = *rows_[static_cast<size_t>(i)];
        const int index = first_ + i;
        const bool shown = index < static_cast<int>(children_.size());
        row.SetVisible(shown);
        if (!shown) continue;
        row.SetCaption(children_[static_cast<size_t>(index)].Name);
        // Only the picked row is opaque, so kPickedFill shows behind that row alone, even though
        // every shown row is given that colour.
        row.SetTransparent(index != picked_);
        row.SetColor(kPickedFill);
    }
    emptyNote_->SetVisible(children_.empty());
    const bool scrolls = static_cast<int>(children_.size()) > rows;
    upButton_->SetVisible(scrolls);
    downButton_->SetVisible(scrolls);
    // Zmień works only while a child is picked.
    chooseButton_->SetEnabled(picked_ >= 0);
    Invalidate();
}

void TFormDziecko::Pick(int row) {
    const int index = first_ + row;
    // Clicks on empty rows below the list's end are ignored.
    if (index >= static_cast<int>(children_.size())) return;
    picked_ = index;
    ShowRows();
}

void TFormDziecko::Scroll(int by) {
    // With 10 children and 6 rows, last is 4, so scrolling down from 4 stays at 4. With fewer
    // children than rows, last is 0.
    const int last = std::max(0, static_cast<int>(children_.size()) - VisibleRows());
    first_ = std::clamp(first_ + by, 0, last);
    ShowRows();
}

std::optional<ChildProfile> TFormDziecko::Picked() const {
    if (picked_ < 0 || picked_ >= static_cast<int>(children_.size())) return std::nullopt;
    return children_[static_cast<size_t>(picked_)];
}

void TFormDziecko::AddTyped() {
    // A non-empty text names the problem. The focus goes back to the field so the name can be
    // corrected.
    const std::string problem = ChildNameProblem(nameEdit_->Text());
    if (!problem.empty()) {
        Tell(problem);
        SetActiveControl(nameEdit_.get());
        return;
    }
    // AddChildAsking has already shown any failure, so in that case the form simply stays open.
    if (auto child = AddChildAsking(profiles_, nameEdit_->Text())) {
        result_ = std::move(child);
        SetModalResult(kChosen);
    }
}

void TFormDziecko::ChoosePicked() {
    result_ = Picked();
    if (result_) SetModalResult(kChosen);
}

void TFormDziecko::ToggleKiosk() {
    const bool on = !profiles_.KioskAtStart();
    // The caption changes only once the setting has been saved, so it never shows a state that was
    // not stored.
    if (!profiles_.SetKioskAtStart(on)) {
        Tell("Nie udało się zapisać ustawienia.");
        return;
    }
    kioskButton_->SetCaption(KioskCaption(on));
}

std::optional<ChildProfile> TFormDziecko::Choose() {
    // Cancelling returns nullopt, even when an earlier add or choice has set result_.
    result_.reset();
    return ShowModal() == kChosen ? result_ : std::nullopt;
}

namespace {

// Tak moves the earlier files; until both moves are done the takeover stays remembered, so a
// crash anywhere on the way is finished at the next start.
void AskAndTakeOver(ChildProfiles& profiles, const ChildProfile& child) {
    // Asked is stored before the question appears. A crash while the question is open makes
    // ResumeTakeover ask it again.
    profiles.SetPendingTakeover(child, ChildProfiles::Takeover::Asked);
    TFormPytanie question("Czy " + child.Name +
                          " ma przejąć gry i nagrania zapisane do tej pory?\n\nJeśli nie, zostaną tam, gdzie są, "
                          "a dziecko zacznie od nowa.");
    if (!question.Ask()) {
        profiles.ClearPendingTakeover();
        return;
    }
    // Accepted is stored before the moves start. A failed or interrupted move leaves it pending,
    // so the next resume retries the moves without asking again.
    profiles.SetPendingTakeover(child, ChildProfiles::Takeover::Accepted);
    std::string error;
    if (profiles.TakeOverEarlierFiles(child, &error))
        profiles.ClearPendingTakeover();
    else
        Tell("Nie udało się przenieść gier i nagrań: " + error);
}

}  // namespace

std::optional<ChildProfile> AddChildAsking(ChildProfiles& profiles, const std::string& name) {
    // This is read before Add, because after the add the list is no longer empty.
    const bool first = profiles.Empty();
    std::string error;
    std::optional<ChildProfile> child = profiles.Add(name, &error);
    if (!child) {
        Tell(error);
        return std::nullopt;
    }
    if (first && profiles.HasEarlierFiles()) AskAndTakeOver(profiles, *child);
    return child;
}

std::optional<ChildProfile> ResumeTakeover(ChildProfiles& profiles) {
    const auto pending = profiles.PendingTakeoverOf();
    if (!pending) return std::nullopt;
    // Asked is re-asked only while earlier files remain; otherwise the pending mark is simply
    // dropped.
    if (pending->step == ChildProfiles::Takeover::Asked) {
        if (profiles.HasEarlierFiles())
            AskAndTakeOver(profiles, pending->child);
        else
            profiles.ClearPendingTakeover();
        // The child is returned whatever the answer, because the child was already added.
        return pending->child;
    }
    std::string error;
    // This branch handles the Accepted step: the moves are retried without a question, and the
    // mark is cleared only once they succeed.
    if (profiles.TakeOverEarlierFiles(pending->child, &error))
        profiles.ClearPendingTakeover();
    else
        Tell("Nie udało się dokończyć przenoszenia gier i nagrań: " + error);
    return pending->child;
}
