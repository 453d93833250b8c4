/*
 * Runs the program's message loop over a backend. Each turn takes one posted call, else one input
 * event, else one due timer; when nothing is left it composes the screen, runs the idle handler
 * and the pollers, and then blocks in the backend. One Application is current at a time through a
 * global: the constructor sets it and the destructor hands it back to the one that was current
 * before, so App() reaches the newest. Handlers that wait go through WaitAnswering, which answers
 * input without re-entering the loop; any input kept there is handed back to the loop before the
 * backend's own input.
 */
#include "platform/Application.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "platform/Form.h"
#include "platform/InputDuringWaits.h"
#include "platform/InputRouter.h"
#include "platform/MessageBoxForm.h"
#include "platform/SoundPlayer.h"
#include "platform/TimerQueue.h"
#include "platform/WindowManager.h"

namespace plat {

namespace {
Application* g_current = nullptr;
}  // namespace

// Remembered so that destroying this application restores whichever one was current before it.
Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    previous_ = g_current;
    g_current = this;
    const Size s = backend_->ScreenSize();
    // Black, which fresh memory is without a pass: the first composition copies the forms and
    // leaves the desktop around them as it is.
    screen_ = std::make_unique<Bitmap>();
    screen_->SetPixelFormat(PixelFormat::Bgr24);
    // The backend may report a zero size; the screen is kept at least 1×1.
    screen_->SetSizeBlack(std::max(1, s.Width), std::max(1, s.Height));
    windows_ = std::make_unique<WindowManager>();
    // The whole screen is damaged so that the first composition covers every pixel.
    windows_->Damage(Rect{0, 0, screen_->Width(), screen_->Height()});
    windows_->ScreenStartsBlack();
    input_ = std::make_unique<InputRouter>(*this);
    sound_ = std::make_unique<SoundPlayer>(*this);
    waitInput_ = std::make_unique<InputDuringWaits>();
    TimerQueue::RestartAll();
    backend_->SetTitle(title_);
}

Application::~Application() {
    sound_->Stop();
    // Forms that outlive the application must not reach back into it.
    for (Form* f : windows_->Forms()) f->app_ = nullptr;
    // Only restored when this application is still the current one, so destroying an older one
    // leaves a newer one in place.
    if (g_current == this) g_current = previous_;
}

Application* Application::Current() { return g_current; }

Application& App() {
    // Throws rather than dereferencing null when App() is called before or after every
    // application.
    if (!g_current) throw std::logic_error("no application exists");
    return *g_current;
}

void Application::SetTitle(const std::string& utf8) {
    title_ = utf8;
    backend_->SetTitle(utf8);
}

// Returns once terminated_ is set: by Terminate, by a close request that is allowed, or by
// WaitForEvents returning false in Idle.
void Application::Run(Form& mainForm) {
    mainForm_ = &mainForm;
    if (!mainForm.Visible()) mainForm.Show();
    while (!terminated_) HandleMessage();
}

void Application::ProcessMessages() {
    while (DispatchOne(true)) {
    }
}

void Application::HandleMessage() {
    if (!DispatchOne(true)) Idle();
}

// includeInput false is used by WaitOnClock so that timers fire while queued input stays queued.
// Returns false only when no posted call, input, paint or due timer remains.
bool Application::DispatchOne(bool includeInput) {
    if (std::function<void()> call = TakePosted()) {
        call();
        return true;
    }
    if (includeInput) {
        InputEvent event;
        if (TakeInput(event)) {
            DispatchInput(event);
            return true;
        }
    }
    // As with window messages: paints before timer ticks, both after input.
    if (windows_->PaintPending()) return true;
    return TimerQueue::FireOneDue(GetClock().NowMs());
}

// What a wait kept comes first; then the backend's input, less the releases of presses dropped
// during a wait.
bool Application::TakeInput(InputEvent& event) {
    if (waitInput_->TakeKept(event)) return true;
    // Loops past swallowed releases, so a single call can drop several of them before it returns a
    // real event.
    while (backend_->PollEvent(event))
        if (!waitInput_->SwallowsRelease(event)) return true;
    return false;
}

void Application::DispatchInput(const InputEvent& event) {
    switch (event.Type) {
        case InputEvent::Kind::Wait:
            WaitOnClock(event.Ms);
            break;
        case InputEvent::Kind::Quit:
            CloseRequested();
            break;
        case InputEvent::Kind::Expose:
            PresentChanges(true);
            break;
        default:
            input_->Dispatch(event);
            UpdateCursor();
            break;
    }
}

void Application::CloseRequested() {
    // With no handler, or with a handler that returns true, the program ends.
    if (!OnCloseRequest || OnCloseRequest()) Terminate();
}

// Example: now 1000, ms 50, timers due at 1020 and 1040. The clock moves to 1020 and dispatches,
// then to 1040 and dispatches, then to 1050. A negative ms counts as 0. A virtual clock jumps; a
// real one sleeps.
void Application::WaitOnClock(int64_t ms) {
    Clock& clock = GetClock();
    auto* virtualClock = dynamic_cast<VirtualClock*>(&clock);
    const int64_t target = clock.NowMs() + std::max<int64_t>(0, ms);
    const auto advanceTo = [&](int64_t t) {
        const int64_t now = clock.NowMs();
        // The clock is never moved backwards, so a timer already overdue fires without waiting.
        if (t <= now) return;
        if (virtualClock)
            virtualClock->AdvanceTo(t);
        else
            clock.Sleep(static_cast<int>(t - now));
    };
    // Timers fall due one after another while the time passes; queued input waits its turn.
    while (!terminated_) {
        const int64_t due = TimerQueue::NextDueMs();
        // A due time below zero means no timer is running.
        if (due < 0 || due > target) break;
        advanceTo(due);
        while (!terminated_ && DispatchOne(false)) {
        }
    }
    advanceTo(target);
    while (!terminated_ && DispatchOne(false)) {
    }
}

// Lets Idle skip blocking when the idle handler or a poller queued work. A timer counts only once
// its due time has come.
bool Application::HasPendingWork() const {
    if (waitInput_->HasKept()) return true;
    {
        std::lock_guard lock(postedMutex_);
        if (!posted_.empty()) return true;
    }
    for (const Form* f : windows_->Stack())
        if (!f->invalid_.IsEmpty()) return true;
    const int64_t due = TimerQueue::NextDueMs();
    return due >= 0 && due <= backend_->GetClock().NowMs();
}

void Application::Idle() {
    input_->RefreshHover();
    UpdateCursor();
    Present();
    bool done = true;
    if (OnIdle) {
        // Called through a copy so the handler may reassign OnIdle while it runs.
        const auto idle = OnIdle;
        idle(done);
    }
    if (terminated_ || HasPendingWork()) return;
    RunPollers();
    if (terminated_ || HasPendingWork()) return;
    int timeout = -1;
    const int64_t due = TimerQueue::NextDueMs();
    // An overdue timer gives a timeout of 0; a far one is capped at 2^30 ms so the value fits an
    // int.
    if (due >= 0) timeout = static_cast<int>(std::clamp<int64_t>(due - GetClock().NowMs(), 0, 1 << 30));
    // done false makes the backend return without blocking; a false result ends the program.
    if (!backend_->WaitForEvents(timeout, !done)) Terminate();
}

void Application::Post(std::function<void()> call) {
    if (!call) return;
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(call));
    }
    // A post from another thread (the recorder's audio thread) must end the loop's wait.
    Wake();
}

std::function<void()> Application::TakePosted() {
    std::lock_guard lock(postedMutex_);
    if (posted_.empty()) return {};
    std::function<void()> call = std::move(posted_.front());
    posted_.pop_front();
    return call;
}

int Application::AddPoller(std::function<void()> poll) {
    // Ids start at 1 and only grow, so a removed id is never handed out again.
    const int id = nextPollerId_++;
    pollers_.emplace_back(id, std::move(poll));
    return id;
}

void Application::RemovePoller(int id) {
    pollers_.erase(std::remove_if(pollers_.begin(), pollers_.end(), [id](const auto& p) { return p.first == id; }),
                   pollers_.end());
}

void Application::RunPollers() {
    if (pollers_.empty()) return;
    // A poll may add or remove pollers, so run from a copy.
    const auto pollers = pollers_;
    for (const auto& [id, poll] : pollers)
        if (poll) poll();
}

int Application::MessageBox(Form* owner, const std::string& text, const std::string& caption,
                            MessageBoxIcon icon) {
    // Logged before the auto-answer check, so tests see even the boxes that were never shown.
    messageBoxLog_.push_back(MessageBoxRecord{text, caption, icon, owner ? owner->Caption() : std::string(), GetClock().NowMs()});
    if (autoAnswerBoxes_) return idOk;
    // An error reported while the program ends must still be seen: the box runs its own loop
    // even after Terminate, and the ending goes on once it is answered.
    const bool wasTerminated = terminated_;
    terminated_ = false;
    {
        MessageBoxForm box(text, caption, icon);
        box.ShowModal();
    }
    // A Terminate made while the box was open still holds afterwards, and so does an ending that
    // was already under way.
    terminated_ = terminated_ || wasTerminated;
    return idOk;
}

void Application::Sleep(int ms) {
    Present();
    // With ms of 0 or less, only the present happens.
    if (ms > 0) WaitAnswering(GetClock().NowMs() + ms, true);
}

void Application::WaitAnswering(int64_t targetMs, bool endOnStop, const std::function<bool()>& done) {
    // A device that reports its end is asked often; a plain wait sleeps until input arrives.
    constexpr int64_t kAskDoneEveryMs = 5;
    Clock& clock = GetClock();
    while (true) {
        TakeInputWhileBusy();
        // Checked after taking input, so a stop taken on this pass ends the wait at once.
        if (terminated_ || (endOnStop && waitInput_->StopPending())) return;
        if (done && done()) return;
        const int64_t left = targetMs - clock.NowMs();
        if (left <= 0) return;
        // With done set, the wait lasts at most 5 ms at a time: 120 ms left means a 5 ms wait
        // before done is asked again.
        backend_->WaitWhileBusy(static_cast<int>(done ? std::min(left, kAskDoneEveryMs) : left));
    }
}

void Application::TakeInputWhileBusy() {
    InputEvent event;
    const auto isStopAt = [this](Point p) { return IsStopAt(p); };
    while (backend_->PollEventWhileBusy(event)) {
        // Only events given the Answer verdict reach the checks below.
        if (waitInput_->Take(event, isStopAt) != InputDuringWaits::Verdict::Answer) continue;
        if (event.Type == InputEvent::Kind::Quit) CloseRequested();
        if (event.Type == InputEvent::Kind::Expose) PresentChanges(true);
    }
}

bool Application::IsStopAt(Point screen) const {
    Form* form = windows_->FormAt(screen.X, screen.Y);
    // The stop control is asked in the form's client coordinates; a point with no form under it is
    // not a stop.
    return form && form->StopControlAt && form->StopControlAt(form->ScreenToClient(screen));
}

bool Application::WaitsCut() const { return terminated_ || waitInput_->StopPending(); }

void Application::DropInputKeptFromWaits() { waitInput_->DropKept(); }

void Application::Present() { PresentChanges(false); }

void Application::PresentChanges(bool wholeScreen) {
    std::vector<Rect> changed = windows_->Compose(*screen_);
    // An expose hands over the whole screen regardless of what the composition changed.
    if (wholeScreen) changed.assign(1, Rect{0, 0, screen_->Width(), screen_->Height()});
    if (!changed.empty()) backend_->Present(*screen_, changed);
}

void Application::SetScreenCursor(Cursor cursor) {
    input_->SetScreenCursor(cursor);
    UpdateCursor();
}

void Application::UpdateCursor() {
    const Cursor c = input_->CurrentCursor();
    // The backend is told only when the cursor actually changes.
    if (c == shownCursor_) return;
    shownCursor_ = c;
    backend_->SetCursor(c);
}

std::filesystem::path Application::ProgramDir() {
    std::error_code ec;
    // Found through the /proc/self/exe link. When that fails, the current folder is used, which
    // comes back empty if it cannot be read.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
    return std::filesystem::current_path(ec);
}

Form* Application::ActiveForm() const { return windows_->Active(); }

const std::vector<Form*>& Application::Forms() const { return windows_->Forms(); }

std::vector<Form*> Application::VisibleForms() const { return windows_->Stack(); }

bool Application::PlayWave(const std::string& path, bool wait) { return sound_->Play(path, wait); }

void Application::StopWave() { sound_->Stop(); }

bool Application::WavePlaying() { return sound_->Playing(); }

const std::vector<SoundRecord>& Application::SoundLog() const { return sound_->Log(); }

int64_t Application::NextTimerDueMs() const { return TimerQueue::NextDueMs(); }

}  // namespace plat
