#include <gtest/gtest.h>

#include "platform/SoundCapture.h"

namespace {

// A device fed by hand, as an audio thread feeds it.
class HandCapture : public plat::SoundCapture {
public:
    bool Start() override { return true; }
    void Stop() override {}
    void Feed(const std::vector<int16_t>& samples) { Accept(samples.data(), samples.size()); }
};

TEST(SoundCapture, HandsOverWhatArrivedOnceAndKeepsAtMostTheLastSecond) {
    HandCapture capture;
    uint64_t delivered = 0;
    capture.OnDelivered = [&](uint64_t n) { delivered = n; };
    capture.Feed({1, 2, 3});
    capture.Feed({4});
    EXPECT_EQ(capture.Take(), (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_TRUE(capture.Take().empty());
    // Nobody took anything for 1.5 s: the oldest half second is gone, the newest second is whole.
    std::vector<int16_t> ramp(plat::SoundCapture::kSampleRate * 3 / 2);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i % 30000);
    capture.Feed(ramp);
    const std::vector<int16_t> kept = capture.Take();
    ASSERT_EQ(kept.size(), static_cast<size_t>(plat::SoundCapture::kSampleRate));
    EXPECT_EQ(kept.back(), ramp.back());
    EXPECT_EQ(kept.front(), ramp[ramp.size() - kept.size()]);
    EXPECT_EQ(delivered, 4 + ramp.size());
}

}  // namespace
