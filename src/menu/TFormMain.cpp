#include "menu/TFormMain.h"

#include <exception>
#include <utility>

#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "app/Program.h"
#include "gfx/CBlad.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/ChildLine.h"
#include "menu/GameRegistry.h"
#include "menu/RecordingsTab.h"
#include "menu/SettingsPanel.h"
#include "play/CUstGry.h"
#include "platform/Application.h"
#include "platform/Keys.h"

TFormMain::TFormMain(const RecordingsMaker& makeRecordings) : layout_(Display()) {
    plat::App().SetTitle("Mowiaki");
    SetCaption("Gadulinki");
    const CDisplay& display = Display();
    SetBounds(0, 0, display.ScreenWidth, display.ScreenHeight);
    // Everything is composed from pictures: erasing first would only flicker, and the screen-sized
    // background covers the whole form.
    OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    SetOpaque(true);
    try {
        LoadPictures();
        GetCanvas().BrushPattern = background_.get();
        CreateButtons();
        plat::Canvas& clean = background_->GetCanvas();
        settings_ = std::make_unique<SettingsPanel>(*this, layout_, clean, [this]() -> CUstGry& { return CurrentSettings(); });
        recordings_ = std::make_unique<RecordingsTab>(*this, layout_, clean, makeRecordings,
                                                      [this](bool ready) { SetButtonsReady(ready); });
        childLine_ = std::make_unique<ChildLine>(*this, layout_.ChildLine(), layout_.SmallSet(),
                                                 [this] { return !Busy() && !kiosk_; });
    } catch (const CBlad&) {
        throw;
    } catch (const std::exception&) {
        throw CBlad(CBlad::kMissingResources);
    }
    BindEvents();
}

TFormMain::~TFormMain() {
    // The recordings tab goes first: the end of its recorder must not reach a half-destroyed menu.
    recordings_.reset();
    // The canvas must not keep pointing at a background that is gone.
    GetCanvas().BrushPattern = nullptr;
}

void TFormMain::LoadPictures() {
    background_ = std::make_unique<plat::Bitmap>();
    Display().LoadBackground(*background_, layout_.BackgroundPath());
    // The strip shows one tab's picture at a time: each is decoded when its tab is first shown,
    // but a missing one still stops start-up.
    for (int tab = 1; tab <= TFormMainLayout::kTabCount; ++tab) RequirePictureFile(layout_.TabPicturePath(tab));
    g_Menu = std::make_unique<plat::PaintBox>(*this);
    const plat::Point strip = layout_.TabStrip();
    const plat::Bitmap& first = TabPicture(1);
    g_Menu->SetBounds(strip.X, strip.Y, first.Width(), first.Height());
    g_Menu->OnMouseDown = [this](plat::MouseButton, plat::ShiftState, int, int y) { StripMouseDown(y); };
}

const plat::Bitmap& TFormMain::TabPicture(int tab) {
    std::unique_ptr<plat::Bitmap>& picture = tabPictures_.at(static_cast<size_t>(tab - 1));
    if (!picture) {
        auto decoded = std::make_unique<plat::Bitmap>();
        LoadJpegBitmap(*decoded, layout_.TabPicturePath(tab));
        picture = std::move(decoded);
    }
    return *picture;
}

CTransBitmap& TFormMain::PleaseWait() {
    // Only a game being prepared shows it. A missing sprite only draws nothing; the menu works
    // without it.
    if (!pleaseWaitLoaded_) {
        pleaseWaitLoaded_ = true;
        pleaseWait_.LoadFromJpegPair(TFormMainLayout::kPleaseWaitOverBlack, TFormMainLayout::kPleaseWaitOverWhite);
    }
    return pleaseWait_;
}

void TFormMain::CreateButtons() {
    plat::Canvas& screen = GetCanvas();
    plat::Canvas& clean = background_->GetCanvas();
    auto make = [&](const TFormMainLayout::SButton& b, plat::Action* action) {
        return std::make_unique<CPrzyciskP>(*this, b.picture, screen, clean, b.place.X, b.place.Y, action);
    };
    aboutButton_ = make(layout_.About(), &A_Oprogramie);
    exitButton_ = make(layout_.Exit(), &A_Stop);
}

void TFormMain::SetButtonsReady(bool ready) {
    for (CPrzyciskP* b : {aboutButton_.get(), exitButton_.get()}) b->SetReady(ready);
}

bool TFormMain::Busy() const { return recordings_->Busy(); }

void TFormMain::BindEvents() {
    A_Stop.OnExecute = [this] { Stop(); };
    A_Oprogramie.OnExecute = [this] { ShowAbout(); };
    A_Zakladka.OnExecute = [this] { ShowTab(); };
    settings_->SetStart([this] { StartGame(); });
    OnPaint = [this] { FormPaint(); };
    OnActivate = [this] { recordings_->MenuActivated(); };
    // The wheel is not marked as handled, so it goes on as the form framework would send it.
    OnMouseWheelUp = [this](plat::ShiftState, plat::Point, bool&) { recordings_->WheelScroll(true); };
    OnMouseWheelDown = [this](plat::ShiftState, plat::Point, bool&) { recordings_->WheelScroll(false); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) {
        SetHeight(1);
        // Leaving the program while a sound runs keeps what was recorded so far.
        recordings_->Close();
    };
    // Esc leaves the program even while a name field of the recordings tab has the focus.
    KeyPreview = true;
    OnKeyPress = [this](char32_t& key) { FormKeyPress(key); };
    OnKeyDown = [this](int& key, plat::ShiftState shift) { FormKeyDown(key, shift); };
}

void TFormMain::ShowTab() {
    g_Menu->GetCanvas().Draw(0, 0, TabPicture(currentTab_));
    if (currentTab_ == kRecordingsTab) {
        settings_->Leave();
        recordings_->Show();
    } else {
        recordings_->Leave();
        settings_->Show();
        if (GameEntry* game = Games().ForTab(currentTab_); game && game->Prepare) game->Prepare(game->Form);
    }
}

void TFormMain::FormPaint() {
    GetCanvas().Draw(0, 0, *background_);
    A_Zakladka.Execute();
    recordings_->ApplyRecorderRule();
}

void TFormMain::FormShow() {
    if (shownBefore_) return;
    shownBefore_ = true;
    // The wait starts once the menu is on the screen: show it first, then let the splash go.
    auto life = Life();
    plat::App().Post([this, life] {
        if (life.expired()) return;
        Update();
        DestroySplashAfter(2000);
    });
}

void TFormMain::FormKeyPress(char32_t& key) {
    if (key != plat::kCharEscape) return;
    key = 0;
    if (std::exchange(swallowEscape_, false)) return;
    if (!leaving_) A_Stop.Execute();
}

void TFormMain::StripMouseDown(int y) {
    if (Busy()) return;
    const int16_t previous = currentTab_;
    const int tab = TabAt(y);
    if (tab != 0) currentTab_ = static_cast<int16_t>(tab);
    if (currentTab_ != previous) A_Zakladka.Execute();
}

CUstGry& TFormMain::CurrentSettings() const {
    const GameEntry* game = Games().ForTab(currentTab_);
    return game && game->Settings ? game->Settings() : UstZuvad();
}
