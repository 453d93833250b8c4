// The main menu: the program's full-screen main window. A vertical tab strip offers the four games
// and the recordings tab; on a game tab the therapist sets the amount of tasks, the phonemes and
// their positions for that game and starts it, or prints worksheets for them. The line at the top
// shows whose session it is and leads to the child form. The about button, the exit button and
// Esc lead to the about form and, through the closing screen, out of the program (not in the
// child-proof mode, which only Shift+Ctrl+Esc ends).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gfx/CTransBitmap.h"
#include "menu/MenuRecordings.h"
#include "menu/MenuWorksheet.h"
#include "menu/TFormMainLayout.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/MessageBoxForm.h"
#include "platform/PaintBox.h"

class CCheckBut;
class CObiektGraficzny;
class CPrzyciskP;
class CScrollBar;
class RecordingsPanel;
class CUstGry;
struct GameEntry;

class TFormMain : public plat::Form {
public:
    // Builds the menu for the display object's graphics set, and with makeRecordings its
    // recordings catalogue and recorder (without it the recordings tab shows no rows and records
    // nothing). Throws CBlad code 1 when a tab picture or a control cannot be made; a missing
    // background only leaves it black.
    explicit TFormMain(const RecordingsMaker& makeRecordings = {});
    ~TFormMain() override;

    // Draws the current tab's picture into the strip, then the settings view (tabs 1 to 4) or
    // the recordings view (tab 5). The body of A_Zakladka.
    void ShowTab();
    // The settings record of the current tab: Ruvaro, Vovore2, RoZidAdavor2, Zuvad (tab 4 and 5).
    CUstGry& CurrentSettings() const;
    // The tab under y of the strip, or 0.
    int TabAt(int y) const { return layout_.TabAt(y); }
    // Draws the please-wait sprite in the middle of a form (the menu's own window by default); it
    // stays until that form's next repaint. The games that prepare on their own screen use it too.
    void ShowPleaseWait();
    void ShowPleaseWait(plat::Form& over);

    // What the worksheet button runs for the shown tab's settings; without a writer the button
    // does nothing.
    void SetWorksheetWriter(WorksheetWriter writer) { worksheetWriter_ = std::move(writer); }

    // Whose session it is: the name at the top of the menu (empty: no child chosen yet), and
    // what its button runs (the composition root lets the therapist pick or add a child).
    void ShowChild(const std::string& name);
    void SetChildPicker(std::function<void()> pick) { childPicker_ = std::move(pick); }
    // Runs after every change the therapist makes to a game's settings (they are saved then).
    void SetSettingsChanged(std::function<void()> changed) { settingsChanged_ = std::move(changed); }
    // The four records were replaced (another child): the shown tab is drawn from them again.
    void SettingsReplaced();
    // Another child's recordings: the catalogue and the recorder are made again with the maker.
    void ReplaceRecordings();
    // Child-proof mode: Esc, the exit button, a window-close request, the child form, the own
    // voice, the worksheets and the about form's links do nothing; Shift+Ctrl+Esc ends the mode.
    // Games end as always.
    void SetKiosk(bool on);
    bool Kiosk() const { return kiosk_; }
    plat::Label& ChildLabel() { return *childLabel_; }
    plat::PushButton& ChildButton() { return *childButton_; }

    // The game tabs come first; the recordings tab is the last of the strip.
    static constexpr int kRecordingsTab = TFormMainLayout::kTabCount;
    int CurrentTab() const { return currentTab_; }
    // True while a recording or a playback runs on the recordings tab; the tab strip then
    // ignores clicks.
    bool Busy() const { return busy_; }
    const TFormMainLayout& Layout() const { return layout_; }

    // Actions of the menu (ActionList1).
    plat::Action A_Start, A_Stop, A_Oprogramie, A_Zakladka, A_KartyPracy;
    plat::Action A_Malo, A_Srednio, A_Duzo;
    plat::Action A_S, A_Z, A_C, A_DZ;  // tags 1 to 4, category "Gloski"
    plat::Action A_SzeregS, A_SzeregSZ, A_SzeregSS;  // the row the phoneme buttons offer
    plat::Action A_Naglos, A_Srodglos, A_Wyglos;
    // Record, play and stop of the recordings tab; the recorder and the recordings panel give
    // them their handlers.
    plat::Action A_Rec_Rec, A_Rec_Play, MPStop;

    std::unique_ptr<plat::Label> vL_Nazwisko;  // column headings of the recordings tab
    std::unique_ptr<plat::Label> vL_Data;
    std::unique_ptr<plat::PaintBox> g_Menu;  // the tab strip

    // Controls, for the forms and tests that look at them.
    CPrzyciskP& AboutButton() { return *aboutButton_; }
    CPrzyciskP& ExitButton() { return *exitButton_; }
    CPrzyciskP& StartButton() { return *startButton_; }
    CPrzyciskP& WorksheetButton() { return *worksheetButton_; }
    CPrzyciskP& RecordButton() { return *recordButton_; }
    CPrzyciskP& PlayButton() { return *playButton_; }
    CPrzyciskP& RecStopButton() { return *recStopButton_; }
    // Opens the "Mój głos" form from the recordings tab; null when the run has none.
    plat::PaintBox* OwnVoiceButton() { return ownVoiceButton_.get(); }
    plat::PaintBox* MirrorButton() { return mirrorButton_.get(); }
    CPrzyciskP& UpButton() { return *upButton_; }
    CPrzyciskP& DownButton() { return *downButton_; }
    CScrollBar& RecordingsBar() { return *recordingsBar_; }
    CCheckBut& LevelButton(int i) { return *levelButtons_.at(i); }
    CCheckBut& PhonemeButton(int i) { return *phonemeButtons_.at(i); }
    CCheckBut& PositionButton(int i) { return *positionButtons_.at(i); }
    CCheckBut& RowButton(int i) { return *rowButtons_.at(i); }
    // The please-wait sprite, read at its first use.
    CTransBitmap& PleaseWait();
    // The panel over the recordings catalogue and the recorder; null when the menu was built
    // without them.
    RecordingsPanel* Recordings() { return recordings_.get(); }
    CNagrywanie* Recorder() { return recorder_.get(); }
    const plat::Bitmap& Background() const { return *background_; }

private:
    void LoadPictures();
    const plat::Bitmap& TabPicture(int tab);
    void ShowHeadings();
    void CreateCaptions();
    void CreateButtons();
    void CreateCheckButtons();
    void BindActions();
    template <class F>
    void ForEachCheckButton(F&& f);

    void FormPaint();
    void FormActivate();
    void ApplyRecorderRule();
    void FormShow();
    void FormKeyPress(char32_t& key);
    void FormKeyDown(int& key, plat::ShiftState shift);
    void CreateChildLine();
    void MakeRecordings();
    void SettingsChanged();
    // The closing screen, then the end of the program.
    void LeaveProgram();
    void g_MenuMouseDown(int y);

    void ShowSettingsView();
    void LeaveSettingsView();
    void ShowRecordingsView();
    void LeaveRecordingsView();
    // Sets every check button from the current tab's record.
    void ShowSettings();

    void A_StartExecute();
    void A_StopExecute();
    void A_OprogramieExecute();
    void A_KartyPracyExecute();
    void TellWorksheetAnswer(const WorksheetAnswer& answer);
    void A_Rec_RecExecute();
    void A_Rec_PlayExecute();
    void MPStopExecute();
    // Locks the menu while a sound runs: only the stop button and Esc stay usable.
    void LockForSound();
    void CreateOwnVoiceButton(std::function<void()> open);
    void CreateMirrorButton(std::function<void()> open);
    // A button of the recordings tab, its right edge at right, running open.
    std::unique_ptr<plat::PaintBox> MakeTabButton(const char* text, int right, std::function<void()>& open,
                                                  bool lockedInKiosk);
    // Shows or hides the recordings tab's buttons to its own forms.
    void ShowOwnVoiceButton(bool shown);
    void ShowRecorderError(const std::string& text);
    void DropFocus();
    void WheelScroll(bool up);
    void ChangeLevel(int16_t level);
    void ChangePhoneme(int column);
    void ChangeRow(int row);
    void ChangePosition(uint16_t bit);

    // Shows the game's form modally (the recorder rests meanwhile).
    void RunGame(GameEntry& game);
    void ShowNotice(int number, const std::string& detail = {});

    TFormMainLayout layout_;
    std::unique_ptr<plat::Bitmap> background_;
    std::array<std::unique_ptr<plat::Bitmap>, TFormMainLayout::kTabCount> tabPictures_;
    std::unique_ptr<CObiektGraficzny> captionTasks_;
    std::unique_ptr<CObiektGraficzny> captionPositions_;
    std::unique_ptr<CObiektGraficzny> captionPhonemes_;
    std::unique_ptr<CPrzyciskP> aboutButton_;
    std::unique_ptr<CPrzyciskP> exitButton_;
    std::unique_ptr<CPrzyciskP> startButton_;
    std::unique_ptr<CPrzyciskP> worksheetButton_;
    std::unique_ptr<CPrzyciskP> recordButton_;
    std::unique_ptr<CPrzyciskP> playButton_;
    std::unique_ptr<CPrzyciskP> recStopButton_;
    std::unique_ptr<CPrzyciskP> upButton_;
    std::unique_ptr<CPrzyciskP> downButton_;
    std::unique_ptr<CScrollBar> recordingsBar_;
    std::array<std::unique_ptr<CCheckBut>, 3> levelButtons_;
    std::array<std::unique_ptr<CCheckBut>, 4> phonemeButtons_;
    std::array<std::unique_ptr<CCheckBut>, 3> positionButtons_;
    std::array<std::unique_ptr<CCheckBut>, 3> rowButtons_;
    // The row whose letters the phoneme buttons show now.
    int shownRow_ = -1;
    CTransBitmap pleaseWait_;
    bool pleaseWaitLoaded_ = false;
    bool busy_ = false;
    std::unique_ptr<CNagData> catalogue_;
    std::unique_ptr<RecordingsPanel> recordings_;
    std::unique_ptr<CNagrywanie> recorder_;
    std::unique_ptr<plat::PaintBox> ownVoiceButton_;
    std::function<void()> openOwnVoice_;
    std::unique_ptr<plat::PaintBox> mirrorButton_;
    std::function<void()> openMirror_;
    WorksheetWriter worksheetWriter_;
    RecordingsMaker makeRecordings_;
    std::unique_ptr<plat::Label> childLabel_;
    std::unique_ptr<plat::PushButton> childButton_;
    std::function<void()> childPicker_;
    std::function<void()> settingsChanged_;
    bool kiosk_ = false;
    // The Esc character of a Shift+Ctrl+Esc is not a second Esc.
    bool swallowEscape_ = false;
    bool leaving_ = false;
    // The recordings view is on the screen: a repaint redraws it as it is instead of
    // unticking the rows (the platform repaints the menu often, for every typed character too).
    bool recordingsViewShown_ = false;
    // The tab shown; it stays while a game is open and after it closes.
    int16_t currentTab_ = 1;
    bool shownBefore_ = false;
};
