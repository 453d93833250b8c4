// The recordings tab's record, play and stop: the rest of the menu is locked while a sound runs,
// and a failure says why and unlocks at once.
#include <filesystem>

#include "gfx/controls/CPrzyciskP.h"
#include "menu/MenuNotice.h"
#include "menu/RecordingsPanel.h"
#include "menu/RecordingsTab.h"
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

void RecordingsTab::ShowNoticeAndDropFocus(int number) {
    ShowMenuNotice(number);
    DropFocus();
}

void RecordingsTab::Record() {
    if (!recordings_ || !recorder_ || busy_) return;
    const int row = recordings_->TickedRow();
    if (row < 0) return ShowNoticeAndDropFocus(kNoticeChooseRowAndName);
    if (recordings_->RowName(row).empty()) return ShowNoticeAndDropFocus(kNoticeEnterName);
    LockForSound();
    // A failure shows why and unlocks at once: the menu never pretends to record.
    if (!recordings_->PrepareRecording(row)) {
        const std::string why = recordings_->CatalogueError();
        ShowRecorderError(why.empty() ? kCatalogueNotWritten : why);
        Stop();
        return;
    }
    if (!recorder_->Open(recordings_->RowPath(row))) {
        ShowRecorderError(recorder_->ErrorText());
        Stop();
        return;
    }
    if (recorder_->Record(kRecordLimitMs)) return;
    if (recorder_->ErrorCode() != 0) ShowRecorderError(recorder_->ErrorText());
    Stop();
}

void RecordingsTab::Play() {
    if (!recordings_ || !recorder_ || busy_) return;
    const int row = recordings_->TickedRow();
    if (row < 0) return ShowNoticeAndDropFocus(kNoticeChooseRowToPlay);
    const std::string path = recordings_->RowPath(row);
    std::error_code ec;
    // A recording taken back from a lost catalogue has no name, and is still the child's voice.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return ShowNoticeAndDropFocus(kNoticeNoRecording);
    LockForSound();
    if (!recorder_->Open(path)) {
        ShowRecorderError(recorder_->ErrorText());
        Stop();
        return;
    }
    recorder_->Play();
    // A playback that cannot start leaves the tab locked until stop is pressed.
    if (recorder_->ErrorCode() != 0) ShowRecorderError(recorder_->ErrorText());
}

void RecordingsTab::Stop() {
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
    ShowFormButtons(onTab_);
    for (CPrzyciskP* b : {upButton_.get(), downButton_.get()}) b->SetReady(true);
    if (lockMenu_) lockMenu_(true);
    if (saveFailed) ShowRecorderError(recorder_->ErrorText());
}

void RecordingsTab::LockForSound() {
    recordButton_->Hide();
    playButton_->Hide();
    recStopButton_->Show();
    ShowFormButtons(false);
    for (CPrzyciskP* b : {upButton_.get(), downButton_.get()}) b->SetReady(false);
    if (lockMenu_) lockMenu_(false);
    busy_ = true;
}

void RecordingsTab::ShowRecorderError(const std::string& text) {
    plat::App().MessageBox(nullptr, text, kRecorderCaption, plat::MessageBoxIcon::Error);
}
