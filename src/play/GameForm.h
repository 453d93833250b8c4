// The full-screen window every game shares: screen-sized, painted only from its screen buffer over
// its background picture, giving its pixels back while hidden, counting the child's mouse and keys
// as activity, stopping on Esc, and showing the menu's please-wait picture while a game prepares.
// Each game's form adds its own actions, buttons and game object.
#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <functional>
#include <memory>
#include <string>

#include "gfx/CBlad.h"
#include "play/GameRuntime.h"
#include "play/GameServices.h"
#include "play/GameSession.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"

class GameForm : public plat::Form {
public:
    ~GameForm() override;

protected:
    // Throws CBlad code 1 when a screen-sized picture is more than the program may hold. A game
    // whose buffer is 32-bit says so here, before its buttons bind to the buffer's canvas.
    GameForm(const std::string& caption, const GameServices& services,
             plat::PixelFormat bufferFormat = plat::PixelFormat::Bgr24);

    // The game's own actions: each showing runs a new game; Esc runs the stop.
    virtual plat::Action& NewGameAction() = 0;
    virtual plat::Action& StopAction() = 0;
    // Asked at the game's end: whether every task is solved.
    virtual bool IsCompleted() const = 0;
    virtual std::string BackgroundPath() const = 0;
    // At the first show, once the background and the screen buffer are made.
    virtual void MakeGameBitmaps() {}
    // Before the new game of each showing.
    virtual void GameShown() {}

public:
    // Decodes the background and makes the screen buffer now rather than at the first show (a
    // game whose tab is on the menu gets ready while the therapist chooses); once.
    void PrepareScreen();

protected:

    virtual void FormClose() {}
    virtual void FormMouseDown(plat::MouseButton button, int x, int y);
    virtual void FormKeyPress(char32_t& key);
    // Esc runs the stop action; any other key is left to the caller.
    void StopOnEscape(char32_t& key);

    // Draws the menu's please-wait picture centred on the window and puts it on the screen at once:
    // preparing a game blocks the window until it is done.
    void ShowPleaseWait();

    // What the root handed the game (play/GameServices.h); asking for one it left out throws
    // std::logic_error.
    CUstGry& GameSettings() const;
    CSlowa& Words() const;
    // Whether there is a catalogue to give back when the form closes.
    bool HasWords() const { return services_.Words != nullptr; }
    const CDisplay& Screen() const;
    GameRuntime& Runtime() const;
    // The folder of the session's statistics file, where a game keeps what else it records of the
    // child; nullopt when the run counts nothing.
    std::optional<std::filesystem::path> ChildFolder() const;

    GameSession& Session() { return session_; }
    plat::Bitmap& Background() { return background_; }
    plat::Bitmap& ScreenBuffer() { return screenBuffer_; }
    const plat::Rect& ClientArea() const { return clientRect_; }

private:
    void BindEvents();
    void MakeScreenBitmaps();

    GameServices services_;
    plat::PixelFormat bufferFormat_;
    plat::Rect clientRect_;
    plat::Bitmap background_;
    plat::Bitmap screenBuffer_;
    GameSession session_;
    bool screenMade_ = false;
};

// Makes a game's form for the run; anything but a CBlad thrown while it is made counts as missing
// resources (CBlad code 1), as for every other form of the program.
template <class F>
std::unique_ptr<plat::Form> MakeGameForm(const GameServices& services) {
    try {
        return std::make_unique<F>(services);
    } catch (const CBlad&) {
        throw;
    } catch (const std::exception&) {
        throw CBlad(CBlad::kMissingResources);
    }
}
