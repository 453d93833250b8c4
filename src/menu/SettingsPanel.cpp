/*
 * Shows the game settings on the menu form as check buttons for level, phoneme, phoneme row and
 * position, plus a record switch and start and worksheet buttons. Every reading and change goes
 * through shown_(), asked afresh each time, so the panel keeps no copy of the settings. The rule
 * functions change them, ShowSettings redraws every check from them, and Changed tells the
 * listener. Leave hides the controls and copies the clean canvas back under them, because hidden
 * pictures stay drawn on the form.
 */
#include "menu/SettingsPanel.h"

#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CObiektGraficzny.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/MenuNotice.h"
#include "menu/TFormMainLayout.h"
#include "play/CUstGry.h"
#include "play/SettingsRules.h"
#include "platform/Form.h"

SettingsPanel::SettingsPanel(plat::Form& form, const TFormMainLayout& layout, plat::Canvas& clean,
                             std::function<CUstGry&()> shown)
    : form_(form), layout_(layout), clean_(clean), shown_(std::move(shown)) {
    CreateCaptions(clean);
    CreateButtons(clean);
    CreateCheckButtons();
    BindActions();
}

SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::CreateCaptions(plat::Canvas& clean) {
    captionTasks_ = std::make_unique<CObiektGraficzny>(layout_.CaptionTasksPicture());
    captionPositions_ = std::make_unique<CObiektGraficzny>(layout_.CaptionPositionsPicture());
    captionPhonemes_ = std::make_unique<CObiektGraficzny>(layout_.CaptionPhonemesPicture());
    // The tasks and phonemes captions are both placed by the phonemes caption's width; the
    // positions caption is placed by its own.
    const int phonemesWidth = captionPhonemes_->GetWidth();
    const plat::Point tasks = layout_.CaptionTasks(phonemesWidth);
    const plat::Point phonemes = layout_.CaptionPhonemes(phonemesWidth);
    const plat::Point positions = layout_.CaptionPositions(captionPositions_->GetWidth());
    captionTasks_->SetPosition(tasks.X, tasks.Y);
    captionPhonemes_->SetPosition(phonemes.X, phonemes.Y);
    captionPositions_->SetPosition(positions.X, positions.Y);
    // Kept so that the recordings tab can take the captions off the screen again.
    for (CObiektGraficzny* caption : {captionTasks_.get(), captionPositions_.get(), captionPhonemes_.get()})
        caption->SaveBackground(clean);
}

void SettingsPanel::CreateButtons(plat::Canvas& clean) {
    auto make = [&](const TFormMainLayout::SButton& b, plat::Action* action) {
        return std::make_unique<CPrzyciskP>(form_, b.picture, form_.GetCanvas(), clean, b.place.X, b.place.Y, action);
    };
    startButton_ = make(layout_.Start(), &A_Start);
    worksheetButton_ = make(layout_.Worksheet(), &A_KartyPracy);
}

void SettingsPanel::CreateCheckButtons() {
    auto make = [&](const TFormMainLayout::SCheck& c, plat::Action& action) {
        return std::make_unique<CCheckBut>(form_, c.picture, form_.GetCanvas(), c.place.X, c.place.Y, &action);
    };
    const auto levels = layout_.LevelChecks();
    plat::Action* levelActions[] = {&A_Malo, &A_Srednio, &A_Duzo};
    // Buttons pair by index with A_Malo, A_Srednio, A_Duzo and the like, so the layout's order
    // must match these arrays.
    for (size_t i = 0; i < levels.size(); ++i) levelButtons_[i] = make(levels[i], *levelActions[i]);
    const auto phonemes = layout_.PhonemeChecks();
    plat::Action* phonemeActions[] = {&A_S, &A_Z, &A_C, &A_DZ};
    for (size_t i = 0; i < phonemes.size(); ++i) phonemeButtons_[i] = make(phonemes[i], *phonemeActions[i]);
    const auto positions = layout_.PositionChecks();
    plat::Action* positionActions[] = {&A_Naglos, &A_Srodglos, &A_Wyglos};
    for (size_t i = 0; i < positions.size(); ++i) positionButtons_[i] = make(positions[i], *positionActions[i]);
    const auto rows = layout_.RowChecks();
    plat::Action* rowActions[] = {&A_SzeregS, &A_SzeregSZ, &A_SzeregSS};
    for (size_t i = 0; i < rows.size(); ++i) rowButtons_[i] = make(rows[i], *rowActions[i]);
    // The record switch starts hidden; ShowRecordSwitch brings it up only for the kPowiedz game.
    recordSwitch_ = make(layout_.RecordSwitch(), A_Nagrywaj);
    recordSwitch_->HideControl();
}

void SettingsPanel::BindActions() {
    A_KartyPracy.OnExecute = [this] { WriteWorksheets(); };
    A_Malo.OnExecute = [this] { ChangeLevel(CUstGry::kMalo); };
    A_Srednio.OnExecute = [this] { ChangeLevel(CUstGry::kSrednio); };
    A_Duzo.OnExecute = [this] { ChangeLevel(CUstGry::kDuzo); };
    plat::Action* phonemeActions[] = {&A_S, &A_Z, &A_C, &A_DZ};
    for (int i = 0; i < 4; ++i) {
        // Tags run 1 to 4 under category "Gloski", while the handler gets the 0-based column, so
        // A_S changes column 0.
        phonemeActions[i]->Tag = i + 1;
        phonemeActions[i]->Category = "Gloski";
        phonemeActions[i]->OnExecute = [this, i] { ChangePhoneme(i); };
    }
    plat::Action* rowActions[] = {&A_SzeregS, &A_SzeregSZ, &A_SzeregSS};
    for (int row = 0; row < 3; ++row) rowActions[row]->OnExecute = [this, row] { ChangeRow(row); };
    plat::Action* positionActions[] = {&A_Naglos, &A_Srodglos, &A_Wyglos};
    for (int i = 0; i < 3; ++i) {
        const uint16_t bit = kMenuPositions[i];
        positionActions[i]->OnExecute = [this, bit] { ChangePosition(bit); };
    }
    A_Nagrywaj.OnExecute = [this] { ToggleRecording(); };
}

// Visits the level, phoneme, position and row buttons; the record switch is left to
// ShowRecordSwitch.
template <class F>
void SettingsPanel::ForEachCheckButton(F&& f) {
    for (auto& b : levelButtons_) f(*b);
    for (auto& b : phonemeButtons_) f(*b);
    for (auto& b : positionButtons_) f(*b);
    for (auto& b : rowButtons_) f(*b);
}

void SettingsPanel::Show() {
    onScreen_ = true;
    plat::Canvas& canvas = form_.GetCanvas();
    captionTasks_->Draw(canvas);
    captionPhonemes_->Draw(canvas);
    captionPositions_->Draw(canvas);
    ForEachCheckButton([](CCheckBut& b) { b.Show(); });
    ShowSettings();
    startButton_->Show();
    worksheetButton_->SetVisible(!kiosk_);
}

void SettingsPanel::ShowSettings() {
    const CUstGry& settings = shown_();
    // The phoneme pictures are swapped only when the row differs from shownRow_; the four buttons
    // then stand for kMenuRows[row][0] to [3].
    const int row = PhonemeRow(settings);
    if (row != shownRow_) {
        const auto pictures = layout_.PhonemeChecks(row);
        for (size_t i = 0; i < pictures.size(); ++i) phonemeButtons_[i]->SetPictures(pictures[i].picture);
        shownRow_ = row;
    }
    const auto& phonemes = kMenuRows[static_cast<size_t>(row)];
    // Level buttons map to levels 1 to 3; among the row buttons only the current row is on.
    for (int i = 0; i < 3; ++i) levelButtons_[i]->SetChecked(settings.IsLevel(i + 1));
    for (int i = 0; i < 3; ++i) rowButtons_[i]->SetChecked(i == row);
    for (int i = 0; i < 4; ++i) phonemeButtons_[i]->SetChecked(settings.HasPhoneme(phonemes[i]));
    for (int i = 0; i < 3; ++i) positionButtons_[i]->SetChecked(settings.HasPosition(kMenuPositions[i]));
    ShowRecordSwitch();
}

void SettingsPanel::ShowRecordSwitch() {
    const CUstGry& settings = shown_();
    if (onScreen_ && settings.Id == CUstGry::kPowiedz) {
        recordSwitch_->Show();
        recordSwitch_->SetChecked(settings.NagrywajProby);
    } else if (recordSwitch_->GetImage().Visible()) {
        recordSwitch_->HideControl();
        // Hiding alone leaves the switch's picture on the canvas, so the clean background is
        // copied over its bounds.
        const plat::Rect r = recordSwitch_->GetImage().BoundsRect();
        form_.GetCanvas().CopyRect(r, clean_, r);
    }
}

void SettingsPanel::Leave() {
    onScreen_ = false;
    plat::Canvas& canvas = form_.GetCanvas();
    // Hiding a check button leaves its picture on the canvas: put the background back under it,
    // or the recordings tab would show dead buttons.
    ForEachCheckButton([&](CCheckBut& b) {
        b.HideControl();
        const plat::Rect r = b.GetImage().BoundsRect();
        canvas.CopyRect(r, clean_, r);
    });
    // onScreen_ is already false, so this hides the record switch and restores its background too.
    ShowRecordSwitch();
    captionTasks_->RestoreBackground(canvas);
    captionPhonemes_->RestoreBackground(canvas);
    captionPositions_->RestoreBackground(canvas);
    startButton_->Hide();
    worksheetButton_->Hide();
}

void SettingsPanel::SetKiosk(bool on) {
    kiosk_ = on;
    // Turning kiosk off while another tab is shown keeps the button hidden; Show decides again
    // from kiosk_.
    worksheetButton_->SetVisible(!on && onScreen_);
}

void SettingsPanel::ChangeLevel(int16_t level) {
    SetLevel(shown_(), level);
    ShowSettings();
    Changed();
}

void SettingsPanel::ChangePhoneme(int column) {
    CUstGry& settings = shown_();
    // A column means a different phoneme in each row, so the bit comes from the row the settings
    // are on now: column 0 toggles kMenuRows[row][0].
    const uint16_t bit = kMenuRows[static_cast<size_t>(PhonemeRow(settings))][static_cast<size_t>(column)];
    // TogglePhoneme returns a notice number or kNoticeNone; the modal notice comes after the
    // redraw and Changed, so the screen already shows the outcome beneath it.
    const int notice = TogglePhoneme(settings, bit);
    ShowSettings();
    Changed();
    if (notice != kNoticeNone) ShowMenuNotice(notice);
}

void SettingsPanel::ChangeRow(int row) {
    // When the chosen row differs from shownRow_, ShowSettings then swaps the phoneme pictures.
    ChooseRow(shown_(), row);
    ShowSettings();
    Changed();
}

void SettingsPanel::ChangePosition(uint16_t bit) {
    const int notice = TogglePosition(shown_(), bit);
    ShowSettings();
    Changed();
    if (notice != kNoticeNone) ShowMenuNotice(notice);
}

void SettingsPanel::ToggleRecording() {
    CUstGry& settings = shown_();
    // Only the flag flips; the switch's new check comes from ShowSettings.
    settings.NagrywajProby = !settings.NagrywajProby;
    ShowSettings();
    Changed();
}

void SettingsPanel::Changed() {
    // With no listener set, a change stays in the settings and tells nobody.
    if (changed_) changed_();
}
