// A finger on a touch screen: SDL reports a touch as mouse events marked with SDL_TOUCH_MOUSEID.
// The real SDL backend on a virtual X display must hand such a drag on like a mouse drag, even
// when the environment asks SDL not to turn touches into mouse events.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "XDisplay.h"
#include "platform/BackendFactory.h"

namespace xvfbtest {
namespace {

void PushTouchMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = SDL_TOUCH_MOUSEID;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.which = SDL_TOUCH_MOUSEID;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// 0 when the drag came through as a mouse drag, else the number of the failed check.
int TouchDragCheck(const std::string& display) {
    const auto fail = [](int code, const char* why) {
        std::fprintf(stderr, "touch check %d failed: %s\n", code, why);
        return code;
    };
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_TOUCH_MOUSE_EVENTS", "0", 1);
    plat::BackendOptions options;
    std::string error;
    if (!plat::ParseBackendOptions({"--window", "320x240"}, options, &error)) return fail(1, error.c_str());
    auto backend = plat::CreateSdlBackend(options, &error);
    if (!backend) return fail(2, error.c_str());
    const char* hint = SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS);
    if (!hint || std::string(hint) != "1") return fail(3, "touches are not turned into mouse events");

    plat::InputEvent event;
    while (backend->PollEvent(event)) {
    }
    PushTouchMouse(SDL_MOUSEMOTION, 40, 50);
    PushTouchMouse(SDL_MOUSEBUTTONDOWN, 40, 50);
    PushTouchMouse(SDL_MOUSEMOTION, 70, 60);
    PushTouchMouse(SDL_MOUSEMOTION, 90, 70);
    PushTouchMouse(SDL_MOUSEBUTTONUP, 90, 70);
    using K = plat::InputEvent::Kind;
    struct Seen {
        K kind;
        int x, y;
    };
    std::vector<Seen> seen;
    while (backend->PollEvent(event))
        if (event.Type == K::MouseMove || event.Type == K::MouseDown || event.Type == K::MouseUp) {
            if (event.Type != K::MouseMove && event.Button != plat::MouseButton::Left) return fail(4, "not the left button");
            seen.push_back({event.Type, event.X, event.Y});
        }
    const std::vector<Seen> expected = {{K::MouseMove, 40, 50}, {K::MouseDown, 40, 50}, {K::MouseMove, 70, 60},
                                        {K::MouseMove, 90, 70}, {K::MouseUp, 90, 70}};
    if (seen.size() != expected.size()) return fail(5, "a different number of mouse events");
    for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i].kind != expected[i].kind || seen[i].x != expected[i].x || seen[i].y != expected[i].y)
            return fail(6, "a different mouse event");
    return 0;
}

// The window lives in a child process that leaves with _exit, since the X drivers keep memory and
// threads to the end of the process, which the leak checker would trip over.
TEST(TouchOnX, AFingerDragArrivesAsAMouseDrag) {
    VirtualDisplay display(320, 240);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();
    EXPECT_EXIT(_exit(TouchDragCheck(display.Name())), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace xvfbtest
