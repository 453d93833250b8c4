// The main menu: the program's full-screen main window. A vertical tab strip offers the games and
// the recordings tab; each tab's controls belong to its view (the settings view of the game tabs,
// the recordings tab), and the line at the top shows whose session it is. The frame itself holds
// the strip, the about and exit buttons, the start of a game and the child-proof mode. The exit
// button and Esc lead through the closing screen out of the program (not in the child-proof mode,
// which only Shift+Ctrl+Esc ends).
#pragma once

#include <array>
#include <memory>

#include "gfx/CTransBitmap.h"
#include "menu/MenuRecordings.h"
#include "menu/TFormMainLayout.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/PaintBox.h"

class ChildLine;
class CPrzyciskP;
class CUstGry;
class RecordingsTab;
class SettingsPanel;
struct GameEntry;

class TFormMain : public plat::Form {
public:
    // Builds the menu for the display object's graphics set, and with makeRecordings its
    // recordings catalogue and recorder (without it the recordings tab shows no rows and records
    // nothing). Throws CBlad code 1 when a tab picture or a control cannot be made; a missing
    // background only leaves it black.
    explicit TFormMain(const RecordingsMaker& makeRecordings = {});
    ~TFormMain() override;

    // Draws the current tab's picture into the strip, then the settings view (game tabs) or the
    // recordings tab. The body of A_Zakladka.
    void ShowTab();
    // The settings record of the current tab (the last game's on the recordings tab).
    CUstGry& CurrentSettings() const;
    // The tab under y of the strip, or 0.
    int TabAt(int y) const { return layout_.TabAt(y); }
    // Draws the please-wait sprite in the middle of a form (the menu's own window by default); it
    // stays until that form's next repaint. The games that prepare on their own screen use it too.
    void ShowPleaseWait();
    void ShowPleaseWait(plat::Form& over);
    // The settings records were replaced (another child): the shown tab is drawn from them again.
    void SettingsReplaced() { Invalidate(); }
    // Child-proof mode: Esc, the exit button, a window-close request, the child form, the own
    // voice, the worksheets and the about form's links do nothing; Shift+Ctrl+Esc ends the mode.
    // Games end as always.
    void SetKiosk(bool on);
    bool Kiosk() const { return kiosk_; }

    // The game tabs come first; the recordings tab is the last of the strip.
    static constexpr int kRecordingsTab = TFormMainLayout::kTabCount;
    int CurrentTab() const { return currentTab_; }
    // True while a recording or a playback runs on the recordings tab; the tab strip then
    // ignores clicks.
    bool Busy() const;
    const TFormMainLayout& Layout() const { return layout_; }

    SettingsPanel& SettingsView() { return *settings_; }
    RecordingsTab& RecordingsView() { return *recordings_; }
    ChildLine& ChildView() { return *childLine_; }

    plat::Action A_Stop, A_Oprogramie, A_Zakladka;
    std::unique_ptr<plat::PaintBox> g_Menu;  // the tab strip

    CPrzyciskP& AboutButton() { return *aboutButton_; }
    CPrzyciskP& ExitButton() { return *exitButton_; }
    // The please-wait sprite, read at its first use.
    CTransBitmap& PleaseWait();
    const plat::Bitmap& Background() const { return *background_; }

private:
    void LoadPictures();
    const plat::Bitmap& TabPicture(int tab);
    void CreateButtons();
    void BindEvents();
    // Sound on the recordings tab makes the about and exit buttons inert.
    void SetButtonsReady(bool ready);

    void FormPaint();
    void FormShow();
    void FormKeyPress(char32_t& key);
    void FormKeyDown(int& key, plat::ShiftState shift);
    void StripMouseDown(int y);

    void StartGame();
    // Shows the game's form modally (the recorder rests meanwhile).
    void RunGame(GameEntry& game);
    void ShowAbout();
    void Stop();
    // The closing screen, then the end of the program.
    void LeaveProgram();

    TFormMainLayout layout_;
    std::unique_ptr<plat::Bitmap> background_;
    std::array<std::unique_ptr<plat::Bitmap>, TFormMainLayout::kTabCount> tabPictures_;
    std::unique_ptr<CPrzyciskP> aboutButton_;
    std::unique_ptr<CPrzyciskP> exitButton_;
    std::unique_ptr<SettingsPanel> settings_;
    std::unique_ptr<RecordingsTab> recordings_;
    std::unique_ptr<ChildLine> childLine_;
    CTransBitmap pleaseWait_;
    bool pleaseWaitLoaded_ = false;
    bool kiosk_ = false;
    // The Esc character of a Shift+Ctrl+Esc is not a second Esc.
    bool swallowEscape_ = false;
    bool leaving_ = false;
    // The tab shown; it stays while a game is open and after it closes.
    int16_t currentTab_ = 1;
    bool shownBefore_ = false;
};
