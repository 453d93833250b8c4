// The main menu's tabs: the strip picture, the settings view of the game tabs and the
// recordings view of tab 5, and what the ten setting buttons change.
#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CObiektGraficzny.h"
#include "gfx/controls/CPrzyciskP.h"
#include "gfx/controls/CScrollBar.h"
#include "play/CUstGry.h"
#include "menu/RecordingsPanel.h"
#include "menu/TFormMain.h"
#include "play/SettingsRules.h"

// Visits the check buttons group by group in one fixed order: level, phoneme, position, then row.
template <class F>
void TFormMain::ForEachCheckButton(F&& f) {
    for (auto& b : levelButtons_) f(*b);
    for (auto& b : phonemeButtons_) f(*b);
    for (auto& b : positionButtons_) f(*b);
    for (auto& b : rowButtons_) f(*b);
}

void TFormMain::ShowTab() {
    // The strip picture is drawn on every call. Then one view is left and the other shown, so the
    // old view's controls are gone before the new view appears.
    g_Menu->GetCanvas().Draw(0, 0, TabPicture(currentTab_));
    if (currentTab_ == kRecordingsTab) {
        LeaveSettingsView();
        ShowRecordingsView();
    } else {
        LeaveRecordingsView();
        ShowSettingsView();
    }
}

void TFormMain::ShowSettingsView() {
    plat::Canvas& canvas = GetCanvas();
    captionTasks_->Draw(canvas);
    captionPhonemes_->Draw(canvas);
    captionPositions_->Draw(canvas);
    ForEachCheckButton([](CCheckBut& b) { b.Show(); });
    ShowSettings();
}

void TFormMain::ShowSettings() {
    const CUstGry& settings = CurrentSettings();
    const int row = PhonemeRow(settings);
    // The phoneme buttons get new pictures only when the record's row differs from the row shown.
    // shownRow_ keeps that row between calls.
    if (row != shownRow_) {
        const auto pictures = layout_.PhonemeChecks(row);
        for (size_t i = 0; i < pictures.size(); ++i) phonemeButtons_[i]->SetPictures(pictures[i].picture);
        shownRow_ = row;
    }
    const auto& phonemes = kMenuRows[static_cast<size_t>(row)];
    // The check states are always rebuilt from the record, so a refused toggle shows the unchanged
    // state. Levels 1 to 3 map to buttons 0 to 2.
    for (int i = 0; i < 3; ++i) levelButtons_[i]->SetChecked(settings.IsLevel(i + 1));
    for (int i = 0; i < 3; ++i) rowButtons_[i]->SetChecked(i == row);
    for (int i = 0; i < 4; ++i) phonemeButtons_[i]->SetChecked(settings.HasPhoneme(phonemes[i]));
    for (int i = 0; i < 3; ++i) positionButtons_[i]->SetChecked(settings.HasPosition(kMenuPositions[i]));
}

void TFormMain::LeaveSettingsView() {
    plat::Canvas& canvas = GetCanvas();
    // Hiding a check button leaves its picture on the canvas: put the background back under it,
    // or the recordings tab would show dead buttons.
    plat::Canvas& clean = background_->GetCanvas();
    ForEachCheckButton([&](CCheckBut& b) {
        b.HideControl();
        const plat::Rect r = b.GetImage().BoundsRect();
        canvas.CopyRect(r, clean, r);
    });
    captionTasks_->RestoreBackground(canvas);
    captionPhonemes_->RestoreBackground(canvas);
    captionPositions_->RestoreBackground(canvas);
}

void TFormMain::ShowRecordingsView() {
    // The flag tells a first showing from a repaint. The full set-up, which shows the sound
    // buttons and hides start and worksheet, runs again only after LeaveRecordingsView or a
    // catalogue change clears the flag.
    if (recordingsViewShown_) {
        // A repaint: the background was drawn over the tick boxes, the rest paints itself.
        if (recordings_) recordings_->RedrawRows();
        return;
    }
    recordingsViewShown_ = true;
    if (recordings_) recordings_->ShowRows();
    ShowHeadings();
    upButton_->Show();
    downButton_->Show();
    recordingsBar_->Show();
    recStopButton_->Hide();
    recordButton_->Show();
    playButton_->Show();
    ShowOwnVoiceButton(true);
    SetActiveControl(nullptr);
    startButton_->Hide();
    worksheetButton_->Hide();
}

void TFormMain::LeaveRecordingsView() {
    // Clearing the flag makes the next ShowRecordingsView run its full set-up again.
    recordingsViewShown_ = false;
    if (recordings_) recordings_->HideRows();
    vL_Nazwisko->Hide();
    vL_Data->Hide();
    upButton_->Hide();
    downButton_->Hide();
    recordingsBar_->HideThumb();
    recordButton_->Hide();
    playButton_->Hide();
    recStopButton_->Hide();
    ShowOwnVoiceButton(false);
    startButton_->Show();
    // In the child-proof mode the worksheet button stays hidden.
    worksheetButton_->SetVisible(!kiosk_);
}

void TFormMain::ChangeLevel(int16_t level) {
    // Each change keeps the same order: change the record, redraw the buttons from it, then report
    // the change.
    SetLevel(CurrentSettings(), level);
    ShowSettings();
    SettingsChanged();
}

void TFormMain::ChangePhoneme(int column) {
    CUstGry& settings = CurrentSettings();
    // The column chooses a phoneme of the record's current row, so the same button toggles a
    // different bit in another row.
    const uint16_t bit = kMenuRows[static_cast<size_t>(PhonemeRow(settings))][static_cast<size_t>(column)];
    const int notice = TogglePhoneme(settings, bit);
    ShowSettings();
    SettingsChanged();
    // The notice opens after the redraw and the report, so the buttons already show the kept
    // state.
    if (notice != kNoticeNone) ShowNotice(notice);
}

void TFormMain::ChangeRow(int row) {
    ChooseRow(CurrentSettings(), row);
    ShowSettings();
    SettingsChanged();
}

void TFormMain::ChangePosition(uint16_t bit) {
    const int notice = TogglePosition(CurrentSettings(), bit);
    ShowSettings();
    SettingsChanged();
    if (notice != kNoticeNone) ShowNotice(notice);
}

void TFormMain::ShowNotice(int number, const std::string& detail) {
    TFormKomunikat* notice = Forms().Komunikat;
    // Without a notice form the call does nothing; otherwise it waits until the notice closes.
    if (!notice) return;
    notice->SetMessage(static_cast<int16_t>(number), detail);
    notice->ShowModal();
}
