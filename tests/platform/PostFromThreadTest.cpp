// Calls posted from another thread (the audio thread's end notifications) all reach the loop,
// while the loop handles them at the same time.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/HeadlessApp.h"

TEST(Application, PostIsSafeFromAnotherThread) {
    testsupport::HeadlessApp app;
    int ran = 0;
    std::atomic<bool> posted{false};
    std::thread poster([&] {
        for (int i = 0; i < 2000; ++i) app.App().Post([&] { ++ran; });
        posted = true;
    });
    while (!posted) app.App().ProcessMessages();
    poster.join();
    app.App().ProcessMessages();
    EXPECT_EQ(ran, 2000);
}
