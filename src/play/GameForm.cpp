#include "play/GameForm.h"

#include "app/CDisplay.h"
#include "gfx/PictureLimits.h"
#include "gfx/Resample.h"
#include "platform/Application.h"
#include "platform/Keys.h"

GameForm::GameForm(const std::string& caption, const GameServices& services, plat::PixelFormat bufferFormat)
    : drawPleaseWait_(services.DrawPleaseWait),
      bufferFormat_(bufferFormat),
      session_(*this, services, [this] { NewGameAction().Execute(); }, [this] { return IsCompleted(); }) {
    const CDisplay& display = Display();
    SetCaption(caption);
    SetBounds(0, 0, display.ScreenWidth, display.ScreenHeight);
    // Between games the menu is all there is to see: the window's screen-sized pixels go back.
    SetReleasePixelsWhenHidden(true);
    clientRect_ = ClientRect();
    if (!gfx::IsPictureSizeAllowed(ClientWidth(), ClientHeight())) throw CBlad(CBlad::kMissingResources);
    if (bufferFormat_ != plat::PixelFormat::Bgr24) screenBuffer_.SetPixelFormat(bufferFormat_);
    BindEvents();
}

GameForm::~GameForm() = default;

void GameForm::BindEvents() {
    OnFirstShow = [this] { MakeScreenBitmaps(); };
    OnShow = [this] {
        GameShown();
        NewGameAction().Execute();
    };
    OnPaint = [this] { GetCanvas().CopyRect(clientRect_, screenBuffer_.GetCanvas(), clientRect_); };
    // Every pixel comes from the screen buffer.
    OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    OnKeyPress = [this](char32_t& key) { FormKeyPress(key); };
    OnMouseDown = [this](plat::MouseButton button, plat::ShiftState, int x, int y) { FormMouseDown(button, x, y); };
    OnMouseWheel = [this](plat::ShiftState, int, plat::Point, bool&) { session_.NoteActivity(); };
}

void GameForm::MakeScreenBitmaps() {
    Display().LoadBackground(background_, BackgroundPath());
    if (bufferFormat_ == plat::PixelFormat::Bgr24) {
        PrepareBitmap(screenBuffer_, ClientWidth(), ClientHeight());
    } else {
        screenBuffer_.SetSize(Width(), Height());
    }
    MakeGameBitmaps();
}

void GameForm::FormMouseDown(plat::MouseButton, int, int) { session_.NoteActivity(); }

void GameForm::FormKeyPress(char32_t& key) {
    session_.NoteActivity();
    StopOnEscape(key);
}

void GameForm::StopOnEscape(char32_t& key) {
    if (key != plat::kCharEscape) return;
    key = 0;
    StopAction().Execute();
}

void GameForm::ShowPleaseWait() {
    if (!drawPleaseWait_) return;
    drawPleaseWait_(*this);
    plat::App().Present();
}
