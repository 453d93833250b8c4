/*
 * Runs the program's window, input, cursor and sound through SDL. Create starts video and opens a
 * hidden window, either desktop full screen or a given size. It picks the screen the program sees
 * with ScreenFor, builds an SdlScreen to draw it and opens audio, which may stay null.
 * Impl::Translate turns SDL events into InputEvents on a queue. PollEvent reads SDL only while
 * that queue is empty, and WaitForEvents and WaitWhileBusy block on SDL otherwise. Present shows
 * the window on its first frame and hands changed rectangles to the SdlScreen, whose
 * WindowToScreen also places wheel events.
 */
#include "platform/SdlBackend.h"

#include <SDL.h>

#include <array>
#include <deque>

#include "platform/SdlAudioOutput.h"
#include "platform/SdlCapture.h"
#include "platform/SdlRecorder.h"
#include "platform/SdlScreen.h"
#include "platform/TextCodec.h"

namespace plat {

namespace {

// Maps SDL key codes onto VK_ codes. Letters become uppercase ASCII ('q' gives 'Q') and digits
// their ASCII. F1 to F12 and keypad 1 to 9 are offsets from VK_F1 and VK_NUMPAD0 + 1. Anything
// unlisted returns 0, and Translate drops it.
int VirtualKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
    // SDL numbers keypad 0 after keypad 9, so keypad 0 is handled in the switch and this range
    // starts at 1: KP_5 gives VK_NUMPAD0 + 5.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (k - SDLK_KP_1);
    switch (k) {
        case SDLK_BACKSPACE: return VK_BACK;
        case SDLK_TAB: return VK_TAB;
        case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
        case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
        case SDLK_LALT: case SDLK_RALT: return VK_MENU;
        case SDLK_PAUSE: return VK_PAUSE;
        case SDLK_CAPSLOCK: return VK_CAPITAL;
        case SDLK_ESCAPE: return VK_ESCAPE;
        case SDLK_SPACE: return VK_SPACE;
        case SDLK_PAGEUP: return VK_PRIOR;
        case SDLK_PAGEDOWN: return VK_NEXT;
        case SDLK_END: return VK_END;
        case SDLK_HOME: return VK_HOME;
        case SDLK_LEFT: return VK_LEFT;
        case SDLK_UP: return VK_UP;
        case SDLK_RIGHT: return VK_RIGHT;
        case SDLK_DOWN: return VK_DOWN;
        case SDLK_INSERT: return VK_INSERT;
        case SDLK_DELETE: return VK_DELETE;
        case SDLK_KP_0: return VK_NUMPAD0;
        case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
        case SDLK_KP_PLUS: return VK_ADD;
        case SDLK_KP_MINUS: return VK_SUBTRACT;
        case SDLK_KP_PERIOD: return VK_DECIMAL;
        case SDLK_KP_DIVIDE: return VK_DIVIDE;
        default: return 0;
    }
}

// Keys that type a control character, which SDL reports as keys only.
char32_t ControlCharacter(int vk) {
    switch (vk) {
        case VK_ESCAPE: return 27;
        case VK_RETURN: return 13;
        case VK_BACK: return 8;
        case VK_TAB: return 9;
        default: return 0;
    }
}

// Reads SDL's current modifier state, not the event's own. Left and right keys count alike.
ShiftState Modifiers() {
    const SDL_Keymod m = SDL_GetModState();
    return ((m & KMOD_SHIFT) ? ssShift : 0) | ((m & KMOD_CTRL) ? ssCtrl : 0) | ((m & KMOD_ALT) ? ssAlt : 0);
}

// Only the left, right and middle buttons map; any other button returns false, and Translate drops
// the event.
bool MapButton(Uint8 b, MouseButton& out) {
    switch (b) {
        case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
        case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
        case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
        default: return false;
    }
}

}  // namespace

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlScreen> output;
    Size screen;
    RealClock clock;
    std::deque<InputEvent> queue;
    // One slot per Cursor value, indexed by that value. SetCursor creates each one on first use,
    // and the destructor frees them.
    std::array<SDL_Cursor*, 3> cursors{};
    std::unique_ptr<SdlAudioOutput> audio;
    bool shown = false;

    // Each case either fills ev and breaks to the single push at the end, or returns early. An
    // early return drops the event, or follows pushing its own events, as keys and text do.
    void Translate(const SDL_Event& e) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                ev.Type = InputEvent::Kind::Quit;
                break;
            case SDL_WINDOWEVENT:
                // Only exposure and size changes become Expose; every other window event is
                // dropped.
                if (e.window.event != SDL_WINDOWEVENT_EXPOSED && e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
                ev.Type = InputEvent::Kind::Expose;
                break;
            case SDL_MOUSEMOTION:
                ev.Type = InputEvent::Kind::MouseMove;
                ev.X = e.motion.x;
                ev.Y = e.motion.y;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (!MapButton(e.button.button, ev.Button)) return;
                ev.Type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
                ev.X = e.button.x;
                ev.Y = e.button.y;
                break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports y inverted, so it is negated to keep the same sign for
                // the same physical direction.
                const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                if (notches == 0) return;
                ev.Type = InputEvent::Kind::Wheel;
                // 120 per notch: two notches give 240, and a zero movement was already dropped.
                ev.WheelDelta = notches * 120;
                // Unlike the mouse events, the state is in window pixels: map it onto the screen
                // the program sees (they differ when the set is scaled up).
                int wx = 0, wy = 0;
                SDL_GetMouseState(&wx, &wy);
                const Point p = output->WindowToScreen(wx, wy);
                ev.X = p.X;
                ev.Y = p.Y;
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                ev.Key = VirtualKey(e.key.keysym.sym);
                // An unmapped key is dropped whole, both its KeyDown and its KeyUp.
                if (ev.Key == 0) return;
                ev.Type = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                ev.Repeat = e.key.repeat != 0;
                ev.Shift = Modifiers();
                queue.push_back(ev);
                if (e.type == SDL_KEYDOWN) {
                    // Escape, Return, Backspace and Tab bring no SDL_TEXTINPUT, so a Char is
                    // queued right after their KeyDown, repeats included, with the same modifiers.
                    if (const char32_t c = ControlCharacter(ev.Key)) {
                        InputEvent ch;
                        ch.Type = InputEvent::Kind::Char;
                        ch.Char = c;
                        ch.Shift = ev.Shift;
                        queue.push_back(ch);
                    }
                }
                return;
            }
            case SDL_TEXTINPUT: {
                const std::string_view text(e.text.text);
                size_t pos = 0;
                // Queues one Char per code point; DecodeUtf8 moves pos past each one, so a
                // two-letter string queues two events.
                while (pos < text.size()) {
                    InputEvent ch;
                    ch.Type = InputEvent::Kind::Char;
                    ch.Char = DecodeUtf8(text, pos);
                    queue.push_back(ch);
                }
                return;
            }
            default:
                return;
        }
        queue.push_back(ev);
    }
};

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string* error) {
    // Appends SDL's own error text to the reason and returns null from Create.
    const auto fail = [&](const std::string& why) {
        if (error) *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    // A finger on a touch screen drags letters as the mouse does: SDL reports touches as mouse
    // events (which == SDL_TOUCH_MOUSEID), which Translate takes like any others. The program has
    // no touch handling of its own, so an environment that switched this off is overridden.
    SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "1", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start the video subsystem");
    std::unique_ptr<SdlBackend> backend(new SdlBackend);
    Impl& d = *backend->impl_;
    // The window stays hidden until the first present: a copy that stops at the single-instance
    // check, before drawing anything, never flashes a window on the screen.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (options.Windowed) {
        d.screen = options.WindowSize;
    } else {
        SDL_DisplayMode mode;
        // Full screen takes display 0's desktop size and uses FULLSCREEN_DESKTOP, so the display
        // mode itself is not switched.
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return fail("cannot read the display mode");
        d.screen = Size{mode.w, mode.h};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    d.window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                d.screen.Width, d.screen.Height, flags);
    if (!d.window) return fail("cannot open a window");
    const Size window = d.screen;
    // With Scale, a 1920×1080 window gives a 1024×768 screen. The inequality passed next then asks
    // SdlScreen for a scaled screen.
    d.screen = ScreenFor(window, options.Scale);
    std::string why;
    d.output = SdlScreen::Create(d.window, d.screen, d.screen != window, &why);
    // SdlScreen::Create writes its own reason, so no SDL error is appended. Returning drops
    // backend, whose destructor destroys the window and quits video.
    if (!d.output) {
        if (error) *error = why;
        return nullptr;
    }
    // A failed audio open is not fatal: audio stays null, and Audio() returns null.
    d.audio = SdlAudioOutput::Open();
    // Text input must be on for typed characters to arrive as SDL_TEXTINPUT events, which
    // Translate turns into Char events.
    SDL_StartTextInput();
    return backend;
}

Size SdlBackend::ScreenFor(Size window, bool scale) {
    // The largest set the program draws; a smaller window gains nothing from scaling.
    constexpr Size kBigSet{1024, 768};
    // An 800×600 window, or any window when scale is off, is returned unchanged; 1280×1024 with
    // scale gives 1024×768.
    if (!scale || window.Width < kBigSet.Width || window.Height < kBigSet.Height) return window;
    return kBigSet;
}

// Audio goes first so its callback stops. The cursors and the screen, which may own a renderer, go
// before the window they use, and SDL_Quit comes last.
SdlBackend::~SdlBackend() {
    impl_->audio.reset();
    for (SDL_Cursor* c : impl_->cursors)
        if (c) SDL_FreeCursor(c);
    impl_->output.reset();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

Size SdlBackend::ScreenSize() const { return impl_->screen; }

Clock& SdlBackend::GetClock() { return impl_->clock; }

bool SdlBackend::PollEvent(InputEvent& event) {
    SDL_Event e;
    while (impl_->queue.empty() && SDL_PollEvent(&e)) impl_->Translate(e);
    if (impl_->queue.empty()) return false;
    event = impl_->queue.front();
    impl_->queue.pop_front();
    return true;
}

bool SdlBackend::WaitForEvents(int timeoutMs, bool idleBusy) {
    // Returns at once when busy or when events are already queued. A negative timeout waits with
    // no limit. Every path returns true.
    if (idleBusy || !impl_->queue.empty()) return true;
    SDL_Event e;
    // Blocks until input, the due time, or a Wake from another thread (the instance socket's
    // watcher): an idle program costs no CPU.
    const int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
    // The event that ended the wait is translated now so it is not lost; a Wake's SDL_USEREVENT
    // reaches Translate's default case and queues nothing.
    if (got) impl_->Translate(e);
    return true;
}

void SdlBackend::WaitWhileBusy(int timeoutMs) {
    // Does not wait when events are already queued or when no time is left.
    if (!impl_->queue.empty() || timeoutMs <= 0) return;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeoutMs)) impl_->Translate(e);
}

void SdlBackend::Wake() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    // SDL_PushEvent may be called from another thread; the pushed event ends a wait in
    // WaitForEvents or WaitWhileBusy.
    SDL_PushEvent(&e);
}

void SdlBackend::Present(const Bitmap& screen, const std::vector<Rect>& changed) {
    Impl& d = *impl_;
    // A frame of another size or format is ignored; the window stays hidden until a matching one
    // is presented.
    if (screen.Width() != d.screen.Width || screen.Height() != d.screen.Height || screen.Format() != PixelFormat::Bgr24) return;
    if (!d.shown) {
        SDL_ShowWindow(d.window);
        d.shown = true;
    }
    d.output->Present(screen, changed);
}

void SdlBackend::SetCursor(Cursor cursor) {
    const int index = static_cast<int>(cursor);
    // A reference to the slot, so a newly created cursor is cached for later calls.
    SDL_Cursor*& c = impl_->cursors[index];
    if (!c) {
        // Any Cursor value other than HandPoint and Wait gets the arrow.
        const SDL_SystemCursor id = cursor == Cursor::HandPoint ? SDL_SYSTEM_CURSOR_HAND
                                    : cursor == Cursor::Wait    ? SDL_SYSTEM_CURSOR_WAIT
                                                                : SDL_SYSTEM_CURSOR_ARROW;
        c = SDL_CreateSystemCursor(id);
    }
    // If creation failed, the slot stays null and the next call tries again.
    if (c) SDL_SetCursor(c);
}

void SdlBackend::SetTitle(const std::string& utf8) { SDL_SetWindowTitle(impl_->window, utf8.c_str()); }

void SdlBackend::RaiseWindow() {
    // Restored first so a minimized window comes back before it is raised.
    SDL_RestoreWindow(impl_->window);
    SDL_RaiseWindow(impl_->window);
}

AudioOutput* SdlBackend::Audio() { return impl_->audio.get(); }

std::unique_ptr<RecordingDevice> SdlBackend::CreateRecorder(Application& app) { return SdlRecorder::Create(app); }

std::unique_ptr<SoundCapture> SdlBackend::CreateCapture() { return SdlCapture::Create(); }

Size SdlBackend::WindowPixelSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    return Size{w, h};
}

}  // namespace plat
