// Choosing the backend from the command line, handing addresses to the desktop, and the real
// SDL window (checked only where a display exists, such as under Xvfb).
#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

#include <cstdio>

#include "platform/Application.h"
#include "platform/BackendFactory.h"
#include "platform/Desktop.h"
#include "platform/Form.h"
#include "platform/SdlBackend.h"
#include "platform/Timer.h"

namespace {

TEST(BackendOptions, WindowSizeIsParsedAndOtherArgumentsKept) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        bool windowed;
        plat::Size size;
        std::vector<std::string> rest;
    };
    const std::vector<Case> cases = {
        {{}, true, false, {}, {}},
        {{"z"}, true, false, {}, {"z"}},
        {{"--window", "1024x768"}, true, true, {1024, 768}, {}},
        {{"--window=800x600", "z"}, true, true, {800, 600}, {"z"}},
        {{"z", "--window", "800X599"}, true, true, {800, 599}, {"z"}},
        {{"--window"}, false, false, {}, {}},
        {{"--window", "800"}, false, false, {}, {}},
        {{"--window", "0x600"}, false, false, {}, {}},
        {{"--window", "800x600x2"}, false, false, {}, {}},
        {{"--window", "-800x600"}, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        plat::BackendOptions o;
        std::string error;
        const bool ok = plat::ParseBackendOptions(c.args, o, &error);
        EXPECT_EQ(ok, c.ok) << testing::PrintToString(c.args);
        if (!ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o.Windowed, c.windowed);
        if (c.windowed) {
            EXPECT_EQ(o.WindowSize, c.size);
        }
        EXPECT_EQ(o.OtherArgs, c.rest);
    }
}

TEST(BackendOptions, ScaleFillsOnlyWindowsLargerThanTheBigSet) {
    plat::BackendOptions o;
    std::string error;
    ASSERT_TRUE(plat::ParseBackendOptions({"--scale", "--window", "1920x1080", "z"}, o, &error)) << error;
    EXPECT_TRUE(o.Scale);
    EXPECT_EQ(o.WindowSize, (plat::Size{1920, 1080}));
    EXPECT_EQ(o.OtherArgs, std::vector<std::string>{"z"});
    ASSERT_TRUE(plat::ParseBackendOptions({"--window", "1920x1080"}, o, &error));
    EXPECT_FALSE(o.Scale);

    struct Case {
        plat::Size window;
        bool scale;
        plat::Size screen;
    };
    const Case cases[] = {
        {{1920, 1080}, true, {1024, 768}},  {{1920, 1080}, false, {1920, 1080}}, {{1024, 768}, true, {1024, 768}},
        {{1280, 700}, true, {1280, 700}},   {{800, 600}, true, {800, 600}},      {{3840, 2160}, true, {1024, 768}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::SdlBackend::ScreenFor(c.window, c.scale), c.screen) << c.window.Width << "x" << c.window.Height;
}

TEST(Desktop, StartsTheOpenerWithoutAShellAndRefusesOptionLikeAddresses) {
    EXPECT_TRUE(plat::OpenWithDesktop("https://example.org/?a=1&b=$(touch /tmp/x)", "true"));
    EXPECT_FALSE(plat::OpenWithDesktop("--help", "true"));
    EXPECT_FALSE(plat::OpenWithDesktop("", "true"));
    EXPECT_FALSE(plat::OpenWithDesktop("https://example.org", "no-such-opener-program"));
}

// Opens a 640x480 window, paints a red form through the real loop and presents it; 0 when all is
// well, else the number of the check that failed (reported on stderr).
int SdlSmokeCheck() {
    const auto fail = [](int code, const std::string& why) {
        std::fprintf(stderr, "SDL check %d failed: %s\n", code, why.c_str());
        return code;
    };
    plat::BackendOptions o;
    std::string error;
    if (!plat::ParseBackendOptions({"--window", "640x480"}, o, &error)) return fail(1, error);
    auto backend = plat::CreateSdlBackend(o, &error);
    if (!backend) return fail(2, error);
    auto* sdl = static_cast<plat::SdlBackend*>(backend.get());
    if (sdl->WindowPixelSize() != plat::Size{640, 480}) return fail(3, "window size");
    plat::Application app(std::move(backend));
    if (app.ScreenSize() != plat::Size{640, 480}) return fail(4, "screen size");
    plat::Form form;
    form.SetBounds(0, 0, 640, 480);
    form.SetColor(plat::kRed);
    int paints = 0;
    form.OnPaint = [&] { ++paints; };
    form.Show();
    app.ProcessMessages();
    app.Present();
    if (paints != 1) return fail(5, "paints " + std::to_string(paints));
    if (app.Screen().Pixel(320, 240) != plat::kRed) return fail(6, "screen pixel");
    // A short real run: a timer ends the loop.
    plat::Timer stop(50);
    stop.OnTimer = [&] { form.Close(); };
    app.Run(form);
    if (form.Visible()) return fail(7, "form still visible");
    return 0;
}

// Needs a display: run under Xvfb, e.g. `Xvfb :99 & DISPLAY=:99 ./test_platform`. The window
// lives in a child process that leaves with _exit, since the X and GL drivers keep memory and
// threads to the end of the process, which the leak checker would trip over.
TEST(SdlBackend, OpensAWindowOfTheGivenSizeAndPresents) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    EXPECT_EXIT(_exit(SdlSmokeCheck()), testing::ExitedWithCode(0), "");
}

}  // namespace
