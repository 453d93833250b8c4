// The recordings tab of the main menu: record, play and stop with the lock on the rest of the
// menu while a sound runs, scrolling by the wheel, and when the menu closes or rests the recorder.
#include <filesystem>

#include "gfx/controls/CPrzyciskP.h"
#include "menu/RecordingsPanel.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"

namespace {

constexpr int kRecordLimitMs = 60000;
constexpr int kNoticeChooseRowAndName = 10;
constexpr int kNoticeEnterName = 11;
constexpr int kNoticeChooseRowToPlay = 20;
constexpr int kNoticeNoRecording = 21;
constexpr const char* kRecorderCaption = "Błąd podczas próby nagrania";
constexpr const char* kCatalogueNotWritten =
    "Nie można zapisać katalogu nagrań (Nagrane/record.xtr). Sprawdź, czy folder Nagrane istnieje, "
    "czy można w nim zapisywać i czy jest miejsce na dysku.";

}  // namespace

void TFormMain::DropFocus() { SetActiveControl(nullptr); }

void TFormMain::A_Rec_RecExecute() {
    if (!recordings_ || !recorder_ || busy_) return;
    const int row = recordings_->TickedRow();
    if (row < 0) {
        ShowNotice(kNoticeChooseRowAndName);
        DropFocus();
        return;
    }
    if (recordings_->RowName(row).empty()) {
        ShowNotice(kNoticeEnterName);
        DropFocus();
        return;
    }
    LockForSound();
    // A failure shows why and unlocks at once: the menu never pretends to record.
    if (!recordings_->PrepareRecording(row)) {
        const std::string why = recordings_->CatalogueError();
        ShowRecorderError(why.empty() ? kCatalogueNotWritten : why);
        MPStopExecute();
        return;
    }
    if (!recorder_->Open(recordings_->RowPath(row))) {
        ShowRecorderError(recorder_->ErrorText());
        MPStopExecute();
        return;
    }
    if (recorder_->Record(kRecordLimitMs)) return;
    if (recorder_->ErrorCode() != 0) ShowRecorderError(recorder_->ErrorText());
    MPStopExecute();
}

void TFormMain::A_Rec_PlayExecute() {
    if (!recordings_ || !recorder_ || busy_) return;
    const int row = recordings_->TickedRow();
    if (row < 0) {
        ShowNotice(kNoticeChooseRowToPlay);
        DropFocus();
        return;
    }
    const std::string path = recordings_->RowPath(row);
    std::error_code ec;
    // A recording taken back from a lost catalogue has no name, and is still the child's voice.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        ShowNotice(kNoticeNoRecording);
        DropFocus();
        return;
    }
    LockForSound();
    if (!recorder_->Open(path)) {
        ShowRecorderError(recorder_->ErrorText());
        MPStopExecute();
        return;
    }
    recorder_->Play();
    // A playback that cannot start leaves the tab locked until stop is pressed.
    if (recorder_->ErrorCode() != 0) ShowRecorderError(recorder_->ErrorText());
}

void TFormMain::MPStopExecute() {
    const bool wasBusy = busy_;
    bool saveFailed = false;
    if (recorder_) {
        recorder_->Stop();
        recorder_->Close();
        saveFailed = wasBusy && recorder_->SaveFailed();
    }
    busy_ = false;
    recStopButton_->Hide();
    recordButton_->Show();
    playButton_->Show();
    ShowOwnVoiceButton(currentTab_ == kRecordingsTab);
    for (CPrzyciskP* b : {aboutButton_.get(), exitButton_.get(), upButton_.get(), downButton_.get()}) b->SetReady(true);
    if (saveFailed) ShowRecorderError(recorder_->ErrorText());
}

void TFormMain::LockForSound() {
    recordButton_->Hide();
    playButton_->Hide();
    recStopButton_->Show();
    ShowOwnVoiceButton(false);
    for (CPrzyciskP* b : {aboutButton_.get(), exitButton_.get(), upButton_.get(), downButton_.get()}) b->SetReady(false);
    busy_ = true;
}

void TFormMain::ShowRecorderError(const std::string& text) {
    plat::App().MessageBox(nullptr, text, kRecorderCaption, plat::MessageBoxIcon::Error);
}

void TFormMain::WheelScroll(bool up) {
    if (!recordings_ || currentTab_ != kRecordingsTab) return;
    if (up && upButton_->Ready()) recordings_->ScrollUp();
    if (!up && downButton_->Ready()) recordings_->ScrollDown();
}

// The menu closes what it left open when it comes back to the front; a sound that its own
// recordings tab runs is left alone (a notice or a message box also re-activates the menu).
void TFormMain::FormActivate() {
    if (!recorder_) return;
    recorder_->Enable();
    if (!busy_) recorder_->Close();
}

// After painting: nothing may keep sounding that the menu does not show. The tab's own sound
// survives a repaint, which today's platform runs for many small reasons.
void TFormMain::ApplyRecorderRule() {
    if (!recorder_ || busy_) return;
    const bool running = recorder_->IsBusy();
    if ((currentTab_ == kRecordingsTab && running) || (currentTab_ != kRecordingsTab && !running)) recorder_->Close();
}
