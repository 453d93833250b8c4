// The game tabs' view of the main menu: the captions, the amount, row, phoneme and position
// buttons over the shown tab's settings record ("Powiedz" adds its record switch), and the start
// and worksheet buttons. Each button
// changes its one choice through the settings rules, answering with a notice where the rules ask.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "menu/MenuWorksheet.h"
#include "platform/Action.h"

class CCheckBut;
class CObiektGraficzny;
class CPrzyciskP;
class CUstGry;
class TFormMainLayout;

namespace plat {
class Canvas;
class Form;
}  // namespace plat

class SettingsPanel {
public:
    // Makes the captions and buttons on the menu form. shown gives the settings record of the
    // shown tab. Throws when a picture cannot be read.
    SettingsPanel(plat::Form& form, const TFormMainLayout& layout, plat::Canvas& clean,
                  std::function<CUstGry&()> shown);
    ~SettingsPanel();
    SettingsPanel(const SettingsPanel&) = delete;
    SettingsPanel& operator=(const SettingsPanel&) = delete;

    // What the start button runs.
    void SetStart(std::function<void()> start) { A_Start.OnExecute = std::move(start); }
    // Runs after every change the therapist makes to a game's settings (they are saved then).
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // What the worksheet button runs for the shown tab's settings; without a writer the button
    // does nothing.
    void SetWorksheetWriter(WorksheetWriter writer) { worksheetWriter_ = std::move(writer); }

    // Draws the captions and buttons from the shown tab's record.
    void Show();
    // Takes the captions and buttons off the screen, the background put back under them.
    void Leave();
    // Sets every check button from the shown tab's record.
    void ShowSettings();
    // The child-proof mode hides the worksheet button.
    void SetKiosk(bool on);

    plat::Action A_Start, A_KartyPracy;
    plat::Action A_Malo, A_Srednio, A_Duzo;
    plat::Action A_S, A_Z, A_C, A_DZ;  // tags 1 to 4, category "Gloski"
    plat::Action A_SzeregS, A_SzeregSZ, A_SzeregSS;  // the row the phoneme buttons offer
    plat::Action A_Naglos, A_Srodglos, A_Wyglos;
    plat::Action A_Nagrywaj;  // "Powiedz": record the child's attempts

    CPrzyciskP& StartButton() { return *startButton_; }
    CPrzyciskP& WorksheetButton() { return *worksheetButton_; }
    CCheckBut& LevelButton(int i) { return *levelButtons_.at(i); }
    CCheckBut& PhonemeButton(int i) { return *phonemeButtons_.at(i); }
    CCheckBut& PositionButton(int i) { return *positionButtons_.at(i); }
    CCheckBut& RowButton(int i) { return *rowButtons_.at(i); }
    CCheckBut& RecordSwitch() { return *recordSwitch_; }

    // A game changed a choice of its own record while it was played: it is saved as the menu's are.
    void GameChangedSettings() { Changed(); }

private:
    void CreateCaptions(plat::Canvas& clean);
    void CreateButtons(plat::Canvas& clean);
    void CreateCheckButtons();
    void BindActions();
    template <class F>
    void ForEachCheckButton(F&& f);

    void ChangeLevel(int16_t level);
    void ChangePhoneme(int column);
    void ChangeRow(int row);
    void ChangePosition(uint16_t bit);
    void ToggleRecording();
    void ShowRecordSwitch();
    void Changed();
    void WriteWorksheets();
    void TellWorksheetAnswer(const WorksheetAnswer& answer);

    plat::Form& form_;
    const TFormMainLayout& layout_;
    plat::Canvas& clean_;
    std::function<CUstGry&()> shown_;
    std::unique_ptr<CObiektGraficzny> captionTasks_;
    std::unique_ptr<CObiektGraficzny> captionPositions_;
    std::unique_ptr<CObiektGraficzny> captionPhonemes_;
    std::unique_ptr<CPrzyciskP> startButton_;
    std::unique_ptr<CPrzyciskP> worksheetButton_;
    std::array<std::unique_ptr<CCheckBut>, 3> levelButtons_;
    std::array<std::unique_ptr<CCheckBut>, 4> phonemeButtons_;
    std::array<std::unique_ptr<CCheckBut>, 3> positionButtons_;
    std::array<std::unique_ptr<CCheckBut>, 3> rowButtons_;
    std::unique_ptr<CCheckBut> recordSwitch_;
    // The row whose letters the phoneme buttons show now.
    int shownRow_ = -1;
    std::function<void()> changed_;
    WorksheetWriter worksheetWriter_;
    bool kiosk_ = false;
    bool onScreen_ = false;
};
