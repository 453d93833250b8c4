/*
 * Provides the full-screen window the games build on: the constructor sizes it to the display and
 * wires its events, the first showing makes the background and screen buffer, and every showing
 * starts a new game. Painting only copies the screen buffer to the window, and any click, key or
 * wheel turn counts as activity for the game session.
 */
#include "play/GameForm.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "app/CDisplay.h"
#include "gfx/PictureLimits.h"
#include "gfx/Resample.h"
#include "play/CStatRec.h"
#include "platform/Keys.h"

GameForm::GameForm(const std::string& caption, const GameServices& services, plat::PixelFormat bufferFormat)
    : services_(services),
      bufferFormat_(bufferFormat),
      session_(*this, services, [this] { NewGameAction().Execute(); }, [this] { return IsCompleted(); }) {
    const CDisplay& display = Screen();
    SetCaption(caption);
    SetBounds(0, 0, display.ScreenWidth, display.ScreenHeight);
    // Between games the menu is all there is to see: the window's screen-sized pixels go back.
    SetReleasePixelsWhenHidden(true);
    clientRect_ = ClientRect();
    // A client area outside the allowed picture size stops construction with CBlad's
    // missing-resources code.
    if (!gfx::IsPictureSizeAllowed(ClientWidth(), ClientHeight())) throw CBlad(CBlad::kMissingResources);
    if (bufferFormat_ != plat::PixelFormat::Bgr24) screenBuffer_.SetPixelFormat(bufferFormat_);
    BindEvents();
}

GameForm::~GameForm() = default;

namespace {

template <class T>
T& Given(T* service, const char* what) {
    // A null service is reported by name when it is first asked for, as a std::logic_error.
    if (!service) throw std::logic_error(std::string("a game form was made without ") + what);
    return *service;
}

}  // namespace

CUstGry& GameForm::GameSettings() const { return Given(services_.Settings, "its settings record"); }
CSlowa& GameForm::Words() const { return Given(services_.Words, "the word catalogue"); }
const CDisplay& GameForm::Screen() const { return Given(services_.Screen, "the display"); }
GameRuntime& GameForm::Runtime() const { return Given(services_.Runtime, "the runtime"); }

std::optional<std::filesystem::path> GameForm::ChildFolder() const {
    if (!services_.Stats) return std::nullopt;
    const std::filesystem::path folder = services_.Stats->FilePath().parent_path();
    // A statistics file named without a folder has an empty parent, which stands for the current
    // folder.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

void GameForm::BindEvents() {
    OnFirstShow = [this] { PrepareScreen(); };
    OnShow = [this] {
        GameShown();
        // Every showing of the window starts a fresh game, not only the first one.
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

void GameForm::PrepareScreen() {
    // exchange sets the flag and returns its old value, so the bitmaps are made only once however
    // often this runs.
    if (std::exchange(screenMade_, true)) return;
    MakeScreenBitmaps();
}

void GameForm::MakeScreenBitmaps() {
    Screen().LoadBackground(background_, BackgroundPath());
    if (bufferFormat_ == plat::PixelFormat::Bgr24) {
        PrepareBitmap(screenBuffer_, ClientWidth(), ClientHeight());
    } else {
        // Other pixel formats are sized to the whole window rather than its client area.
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
    // The key is zeroed before StopAction runs, so the Escape press is consumed here.
    key = 0;
    StopAction().Execute();
}

void GameForm::ShowPleaseWait() {
    // Without a drawing callback nothing is drawn and nothing is presented.
    if (!services_.DrawPleaseWait) return;
    services_.DrawPleaseWait(*this);
    Runtime().Present();
}
