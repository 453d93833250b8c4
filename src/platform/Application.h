// The application object: one per process. It owns the backend, the screen and the message loop
// (input, posted calls, paints, timers, the idle handler), shows message boxes, plays sounds and
// knows the program's folder. Reach it with plat::App().
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Bitmap.h"
#include "platform/Keys.h"

namespace plat {

class Form;
class WindowManager;
class InputRouter;
class SoundPlayer;
class InputDuringWaits;

enum class MessageBoxIcon { Information, Warning, Error };

// One message box as shown; tests read the log.
struct MessageBoxRecord {
    std::string Text;
    std::string Caption;
    MessageBoxIcon Icon = MessageBoxIcon::Information;
    std::string OwnerCaption;  // empty when owned by the application window
    int64_t TimeMs = 0;
};

// One PlayWave call; tests read the log.
struct SoundRecord {
    std::string Path;
    bool Wait = false;
    bool Played = false;   // false: missing or not a PCM WAVE file
    int64_t StartMs = 0;   // clock time of the call
    int64_t LengthMs = 0;  // length of the sound
    int64_t EndMs = 0;     // when it ended: its natural end, or when replaced or stopped
    bool Skipped = false;  // a waited sound left unsaid: a stop was pending
};

constexpr int idOk = 1;

class Application {
public:
    explicit Application(std::unique_ptr<Backend> backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The current application, or null before one exists.
    static Application* Current();

    Backend& GetBackend() { return *backend_; }
    Clock& GetClock() { return backend_->GetClock(); }

    // The application window's caption ("Mowiaki"); the title of the desktop window.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& utf8);

    // Shows the main form and loops until it closes or Terminate() is called.
    void Run(Form& mainForm);
    Form* MainForm() const { return mainForm_; }
    // Handles every pending message (input, posted calls, paints, due timers) and returns;
    // never waits and never runs the idle handler.
    void ProcessMessages();
    // One turn of the loop: a pending message, or else the idle handler and a wait for input.
    void HandleMessage();
    // Called when the queue is empty, inside modal loops too; leave done false to be called
    // again at once (done is true on entry).
    std::function<void(bool& done)> OnIdle;
    // Ends every message loop (modal loops return mrCancel).
    void Terminate() { terminated_ = true; }
    // Asked when the desktop asks to close the window (Alt+F4, the title bar's close button);
    // false keeps the program running. Unset: the program ends.
    std::function<bool()> OnCloseRequest;
    bool Terminated() const { return terminated_; }

    // Queues a call to run from the message loop, like a posted window message. Safe from any
    // thread (an audio thread posts the recorder's end notifications).
    void Post(std::function<void()> call);
    // Ends the loop's wait for input so that it looks at its work again; safe from any thread.
    void Wake() { backend_->Wake(); }
    // Something polled from the loop each time it has run out of work, before it waits (such as a
    // listening socket); returns an id. The loop does not wake up for it: whatever it watches
    // must Wake the loop when it stirs.
    int AddPoller(std::function<void()> poll);
    void RemovePoller(int id);

    // A modal box centred on the screen with the caption, an icon, the word-wrapped text and an
    // OK button; Enter, Esc and OK close it. owner null: the application window. Returns idOk.
    int MessageBox(Form* owner, const std::string& text, const std::string& caption,
                   MessageBoxIcon icon);
    const std::vector<MessageBoxRecord>& MessageBoxLog() const { return messageBoxLog_; }
    // Tests: answer boxes at once with OK without showing them (the headless default).
    void SetMessageBoxAutoAnswer(bool value) { autoAnswerBoxes_ = value; }

    // Presents the screen, then waits on the clock: what a handler drew so far is seen. The wait
    // answers the window meanwhile (see WaitAnswering) and ends at once when a stop is pending.
    void Sleep(int ms);
    // A handler's wait until targetMs on the clock, or until done() says so. Input arriving
    // meanwhile is answered at once: the desktop's requests are served, one stop is kept for the
    // loop to handle after the handler, other presses are dropped. endOnStop: the wait ends as
    // soon as a stop is pending (a pause; a word being said is let finish).
    void WaitAnswering(int64_t targetMs, bool endOnStop, const std::function<bool()>& done = {});
    // A stop was made during a wait, or the program is ending: the rest of the handler's waits
    // are cut short.
    bool WaitsCut() const;
    // A new modal form: a stop kept from the waits before it no longer applies.
    void DropInputKeptFromWaits();
    // Composes what changed on the visible forms into the screen and hands those parts to the
    // backend; does nothing when nothing changed.
    void Present();
    const Bitmap& Screen() const { return *screen_; }
    Size ScreenSize() const { return backend_->ScreenSize(); }

    // The screen-wide cursor override (Cursor::Default: each control's own cursor shows).
    void SetScreenCursor(Cursor cursor);

    // The folder of the executable; the program makes it the current folder at start-up.
    static std::filesystem::path ProgramDir();

    // Stacking and activation.
    Form* ActiveForm() const;
    const std::vector<Form*>& Forms() const;  // every existing form, in creation order
    std::vector<Form*> VisibleForms() const;  // bottom to top
    // Brings the desktop window to the front (a second copy's request).
    void RaiseWindow() { backend_->RaiseWindow(); }

    // Plays a RIFF WAVE PCM file. Without waiting it replaces the sound playing; with waiting it
    // presents the screen first and returns when the sound has ended. False for a missing or
    // invalid file (nothing else changes then).
    bool PlayWave(const std::string& path, bool wait);
    void StopWave();
    bool WavePlaying();
    const std::vector<SoundRecord>& SoundLog() const;

    // The earliest due time of a running timer on the clock, or -1.
    int64_t NextTimerDueMs() const;

    WindowManager& Windows() { return *windows_; }
    InputRouter& Input() { return *input_; }

private:
    friend class Form;
    bool DispatchOne(bool includeInput);
    bool TakeInput(InputEvent& event);
    void TakeInputWhileBusy();
    bool IsStopAt(Point screen) const;
    void DispatchInput(const struct InputEvent& event);
    void CloseRequested();
    void WaitOnClock(int64_t ms);
    void Idle();
    bool HasPendingWork() const;
    std::function<void()> TakePosted();
    void RunPollers();
    void UpdateCursor();
    void PresentChanges(bool wholeScreen);

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Bitmap> screen_;
    std::unique_ptr<WindowManager> windows_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<InputDuringWaits> waitInput_;
    std::string title_ = "Mowiaki";
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
    bool autoAnswerBoxes_ = false;
    mutable std::mutex postedMutex_;
    std::deque<std::function<void()>> posted_;
    std::vector<std::pair<int, std::function<void()>>> pollers_;
    int nextPollerId_ = 1;
    std::vector<MessageBoxRecord> messageBoxLog_;
    Application* previous_ = nullptr;
    Cursor shownCursor_ = Cursor::Default;
};

// The current application; only valid while one exists.
Application& App();

}  // namespace plat
