// The recordings tab of the main menu: the rows over the child's recordings catalogue with their
// headings, scroll buttons and bar, the record, play and stop buttons over the recorder, and the
// buttons to the own-voice form and the sibilant mirror. While a sound runs the tab is busy and
// asks the menu to lock the rest of itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "menu/MenuRecordings.h"
#include "platform/Action.h"

class CPrzyciskP;
class CScrollBar;
class RecordingsPanel;
class TFormMainLayout;

namespace plat {
class Canvas;
class Form;
class Label;
class PaintBox;
}  // namespace plat

class RecordingsTab {
public:
    // Makes the tab's controls on the menu form, hidden, and with makeRecordings the catalogue
    // and the recorder (without it the tab shows no rows and records nothing). lockMenu(false)
    // runs when a sound starts, lockMenu(true) when it ends. Throws when a picture cannot be read.
    RecordingsTab(plat::Form& form, const TFormMainLayout& layout, plat::Canvas& clean,
                  const RecordingsMaker& makeRecordings, std::function<void(bool ready)> lockMenu);
    ~RecordingsTab();
    RecordingsTab(const RecordingsTab&) = delete;
    RecordingsTab& operator=(const RecordingsTab&) = delete;

    void Show();
    void Leave();
    // Another child's recordings: the catalogue and the recorder are made again with the maker.
    void ReplaceRecordings();
    // The menu closes: what was recorded so far is kept.
    void Close();
    // The menu came back to the front: it closes what it left open, but not the tab's own sound.
    void MenuActivated();
    // After a paint of the menu: nothing may keep sounding that the menu does not show.
    void ApplyRecorderRule();
    // A game is open: the recorder rests meanwhile.
    void RestRecorder();
    void WakeRecorder();
    void CloseRecorder();
    void WheelScroll(bool up);
    // Child-proof mode: the own-voice button is greyed and does nothing.
    void SetKiosk(bool on);
    // True while a recording or a playback runs.
    bool Busy() const { return busy_; }

    // Record, play and stop; the recorder ends a sound that stops by itself with MPStop too.
    plat::Action A_Rec_Rec, A_Rec_Play, MPStop;

    // Controls, for the tests that look at them.
    std::unique_ptr<plat::Label> vL_Nazwisko;  // column headings
    std::unique_ptr<plat::Label> vL_Data;
    CPrzyciskP& RecordButton() { return *recordButton_; }
    CPrzyciskP& PlayButton() { return *playButton_; }
    CPrzyciskP& RecStopButton() { return *recStopButton_; }
    CPrzyciskP& UpButton() { return *upButton_; }
    CPrzyciskP& DownButton() { return *downButton_; }
    CScrollBar& RecordingsBar() { return *recordingsBar_; }
    // Opens the "Mój głos" form; null when the run has none.
    plat::PaintBox* OwnVoiceButton() { return ownVoiceButton_.get(); }
    plat::PaintBox* MirrorButton() { return mirrorButton_.get(); }
    // The rows over the catalogue and the recorder; null when the tab was made without them.
    RecordingsPanel* Recordings() { return recordings_.get(); }
    CNagrywanie* Recorder() { return recorder_.get(); }

private:
    void CreateButtons(plat::Canvas& clean);
    void PlaceControls();
    void ShowHeadings();
    void MakeRecordings();

    void Record();
    void Play();
    void Stop();
    void LockForSound();
    void ShowRecorderError(const std::string& text);
    void ShowNoticeAndDropFocus(int number);
    void DropFocus();

    std::unique_ptr<plat::PaintBox> MakeFormButton(const char* text, int right, std::function<void()>& open,
                                                   bool lockedInKiosk);
    void CreateOwnVoiceButton(std::function<void()> open);
    void CreateMirrorButton(std::function<void()> open);
    void ShowFormButtons(bool shown);

    plat::Form& form_;
    const TFormMainLayout& layout_;
    std::function<void(bool)> lockMenu_;
    RecordingsMaker makeRecordings_;
    std::unique_ptr<CPrzyciskP> recordButton_;
    std::unique_ptr<CPrzyciskP> playButton_;
    std::unique_ptr<CPrzyciskP> recStopButton_;
    std::unique_ptr<CPrzyciskP> upButton_;
    std::unique_ptr<CPrzyciskP> downButton_;
    std::unique_ptr<CScrollBar> recordingsBar_;
    std::unique_ptr<CNagData> catalogue_;
    std::unique_ptr<RecordingsPanel> recordings_;
    std::unique_ptr<CNagrywanie> recorder_;
    std::unique_ptr<plat::PaintBox> ownVoiceButton_;
    std::function<void()> openOwnVoice_;
    std::unique_ptr<plat::PaintBox> mirrorButton_;
    std::function<void()> openMirror_;
    bool busy_ = false;
    bool kiosk_ = false;
    // The tab is the menu's current one.
    bool onTab_ = false;
    // The rows are on the screen: a repaint redraws them as they are instead of unticking them
    // (the platform repaints the menu often, for every typed character too).
    bool rowsShown_ = false;
};
