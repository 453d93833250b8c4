// The random generators, the clocks and the system-time record, and the wave file reader.
#include <gtest/gtest.h>

#include <set>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/WaveFile.h"

namespace {

TEST(Random, SeededGeneratorsRepeatTheirDrawsAndStayInRange) {
    for (plat::Random* r : {&plat::RuntimeRandom(), &plat::FrameworkRandom()}) {
        r->Seed(12345);
        std::vector<int> first;
        for (int i = 0; i < 50; ++i) first.push_back(r->Uniform(6));
        r->Seed(12345);
        std::set<int> seen;
        for (int i = 0; i < 50; ++i) {
            const int v = r->Uniform(6);
            EXPECT_EQ(v, first[i]);
            seen.insert(v);
        }
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(r->Uniform(0), 0);
        EXPECT_EQ(r->Uniform(-3), 0);
        EXPECT_EQ(r->Uniform(1), 0);
    }
}

TEST(Random, GeneratorsFollowTheirKnownSequences) {
    // The C runtime's rand seeded with 1 starts 41, 18467, 6334; the framework's Random(100)
    // seeded with 0 starts 0, 3, 86.
    plat::Random runtime(plat::Random::Kind::Runtime);
    runtime.Seed(1);
    EXPECT_EQ(runtime.Uniform(32768), 41);
    EXPECT_EQ(runtime.Uniform(32768), 18467);
    EXPECT_EQ(runtime.Uniform(32768), 6334);
    plat::Random framework(plat::Random::Kind::Framework);
    framework.Seed(0);
    EXPECT_EQ(framework.Uniform(100), 0);
    EXPECT_EQ(framework.Uniform(100), 3);
    EXPECT_EQ(framework.Uniform(100), 86);
}

TEST(Clock, SystemTimeConversionsMatchKnownDates) {
    struct Case {
        int64_t unixMs;
        plat::SystemTime t;
    };
    const Case cases[] = {
        {0, {1970, 1, 4, 1, 0, 0, 0, 0}},
        {951782400000, {2000, 2, 2, 29, 0, 0, 0, 0}},          // leap day, a Tuesday
        {1705309200123, {2024, 1, 1, 15, 9, 0, 0, 123}},       // a Monday
        {4102444799999, {2099, 12, 4, 31, 23, 59, 59, 999}},  // a Thursday
        {-1, {1969, 12, 3, 31, 23, 59, 59, 999}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::SystemTimeFromUnixMs(c.unixMs), c.t) << c.unixMs;
        EXPECT_EQ(plat::UnixMsFromSystemTime(c.t), c.unixMs);
    }
}

TEST(Clock, VirtualClockMovesOnlyWhenAskedAndItsWallTimeCanJumpAlone) {
    plat::VirtualClock clock;
    const int64_t t0 = clock.NowMs();
    EXPECT_EQ(clock.UtcNow(), (plat::SystemTime{2024, 1, 1, 15, 9, 0, 0, 0}));
    clock.Sleep(25);
    clock.Advance(75);
    EXPECT_EQ(clock.NowMs() - t0, 100);
    EXPECT_EQ(clock.UtcNow().Milliseconds, 100);
    clock.ShiftWallTime(-3600000);  // the user sets the clock back an hour
    EXPECT_EQ(clock.NowMs() - t0, 100);
    EXPECT_EQ(clock.UtcNow().Hour, 8);
    // A busy-wait on the counter ends: every read costs a little virtual time.
    const int64_t deadline = clock.Counter() + clock.Frequency() / 1000;
    int reads = 0;
    while (clock.Counter() < deadline) ++reads;
    EXPECT_GT(reads, 10);
}

TEST(Clock, RealClockIsMonotonicAndItsCounterAgreesWithItsFrequency) {
    plat::RealClock clock;
    const int64_t a = clock.NowMs(), c = clock.Counter();
    EXPECT_GE(clock.NowMs(), a);
    EXPECT_GE(clock.Counter(), c);
    EXPECT_EQ(clock.Frequency(), 1000000000);
    EXPECT_GE(clock.UtcNow().Year, 2024);
}

std::vector<uint8_t> Wave(int channels, int bits, int rate, size_t dataBytes, uint16_t format = 1) {
    plat::WaveData w;
    w.Channels = channels;
    w.BitsPerSample = bits;
    w.SampleRate = rate;
    w.Samples.assign(dataBytes, 0x40);
    std::vector<uint8_t> bytes = plat::EncodeWave(w);
    bytes[20] = static_cast<uint8_t>(format);
    bytes[21] = static_cast<uint8_t>(format >> 8);
    return bytes;
}

TEST(WaveFile, ReadsPcmAndRefusesEverythingElse) {
    plat::WaveData w;
    const auto good = Wave(1, 16, 22050, 44100);
    ASSERT_TRUE(plat::ParseWave(good.data(), good.size(), w));
    EXPECT_EQ(w.Channels, 1);
    EXPECT_EQ(w.SampleRate, 22050);
    EXPECT_EQ(w.Samples.size(), 44100u);
    EXPECT_EQ(w.DurationMs(), 1000);

    struct Bad {
        const char* why;
        std::vector<uint8_t> bytes;
    };
    std::vector<Bad> bad = {
        {"compressed", Wave(1, 16, 22050, 100, 2)},
        {"24-bit", Wave(1, 24, 22050, 99)},
        {"six channels", Wave(6, 16, 22050, 120)},
        {"empty", {}},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"no chunks", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
    };
    auto noFormat = Wave(1, 16, 22050, 100);
    std::copy_n("junk", 4, noFormat.begin() + 12);
    bad.push_back({"data before format", noFormat});
    for (const Bad& b : bad) EXPECT_FALSE(plat::ParseWave(b.bytes.data(), b.bytes.size(), w)) << b.why;
}

// The two headers every wave file of the program has: the plain one, and the recorder's with the
// size of an empty format extension (46 bytes). An odd data chunk gets its pad byte.
TEST(WaveFile, EncodesBothHeaderFormsByteForByte) {
    struct Case {
        const char* what;
        plat::WaveData wave;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {"plain, odd data",
         {1, 8000, 8, {1, 2, 3}, false},
         {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
          0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 3, 0, 0, 0, 1, 2, 3, 0}},
        {"recorder's, stereo",
         {2, 22050, 16, {1, 2, 3, 4}, true},
         {'R', 'I', 'F', 'F', 42, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 18, 0, 0, 0, 1, 0, 2, 0,
          0x22, 0x56, 0, 0, 0x88, 0x58, 1, 0, 4, 0, 16, 0, 0, 0, 'd', 'a', 't', 'a', 4, 0, 0, 0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::EncodeWave(c.wave), c.expected) << c.what;
    const int16_t samples[] = {1, -2};
    EXPECT_EQ(plat::MonoWave16(samples, 22050).Samples, (std::vector<uint8_t>{1, 0, 0xFE, 0xFF}));
}

// The samples back from a wave: a mono one whole, of a stereo one the left channel; a wave of
// another sample size gives none rather than misread bytes.
TEST(WaveFile, FirstChannelOf16BitSamples) {
    const int16_t mono[] = {1, -2, 32767, -32768};
    EXPECT_EQ(plat::FirstChannel16(plat::MonoWave16(mono, 22050)), std::vector<int16_t>(std::begin(mono), std::end(mono)));
    const plat::WaveData stereo{2, 44100, 16, {1, 0, 9, 9, 0xFE, 0xFF, 9, 9}, false};
    EXPECT_EQ(plat::FirstChannel16(stereo), (std::vector<int16_t>{1, -2}));
    const plat::WaveData eightBit{1, 8000, 8, {1, 2, 3}, false};
    EXPECT_TRUE(plat::FirstChannel16(eightBit).empty());
}

TEST(WaveFile, DataChunkLongerThanTheFileKeepsTheWholeFramesThatAreThere) {
    auto bytes = Wave(2, 16, 44100, 4000);
    bytes.resize(bytes.size() - 1001);  // cut mid-frame
    plat::WaveData w;
    ASSERT_TRUE(plat::ParseWave(bytes.data(), bytes.size(), w));
    EXPECT_EQ(w.Samples.size(), 2996u);
}

}  // namespace
