/*
 * The statistics recorder is checked against its file format. The file starts with a 20-byte
 * header: the number given to the constructor as 4 little-endian bytes, then a 16-byte time. After
 * it come 44-byte little-endian records, one per written game. Games are driven by BeginGame, the
 * Add counters, virtual clock advances and EndGame, and WriteRecord then appends. The tests read
 * the records back field by field with Le16 and Le32 at fixed offsets. Other tests cover the
 * rating thresholds, the idle timer, cutting a damaged file back to whole records, undoing a short
 * write, and a deleted file.
 */
#include "play/CStatRec.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <vector>

#include "gfx/CBlad.h"
#include "play/CUstGry.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A missing file gives no bytes.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The top byte is cast to uint32_t before the shift by 24, because shifting an int byte of 0x80 or
// more that far would overflow.
uint32_t Le32(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Le16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// 2024-01-15 09:00:00.000 UTC, a Monday: where the virtual clock starts.
const Bytes kClockStart = {0xE8, 0x07, 1, 0, 1, 0, 15, 0, 9, 0, 0, 0, 0, 0, 0, 0};

// There is no bounds check: at + n must not pass the end of b.
Bytes Slice(const Bytes& b, size_t at, size_t n) { return Bytes(b.begin() + at, b.begin() + at + n); }

class CStatRecTest : public ::testing::Test {
protected:
    testsupport::HeadlessApp app;
    testsupport::TempDir dir;
    CUstGry ust{CUstGry::kVovore2, "Vovore2"};

    // This is where the constructor creates the file, as the first test confirms.
    std::filesystem::path File() const { return dir / "prgst3.stt"; }

    // Runs the steps through the message loop (the idle timer needs it).
    void Play(std::initializer_list<std::function<void()>> steps) {
        // The steps are queued first and then run in one pass of the script.
        for (const auto& s : steps) app.Step(s);
        app.RunScript();
    }

    // A counted game that ends after `seconds`, as a game drives it.
    void PlayGame(CStatRec& stats, int seconds, int correct, int wrong, int hints) {
        stats.BeginGame(ust);
        for (int i = 0; i < correct; ++i) stats.AddCorrect();
        for (int i = 0; i < wrong; ++i) stats.AddWrong();
        for (int i = 0; i < hints; ++i) stats.AddHint();
        // seconds * 1000LL is a 64-bit product, so EndGame sees exactly that many seconds pass.
        app.Clock().Advance(seconds * 1000LL);
        stats.EndGame();
    }
};

// Rating is 1 while right answers are at most 0.4 of wrong ones (0/0 included), 4 when wrong
// answers are below 0.6 of right ones, and 2 in between. The exact boundary cases 2/5 and 10/6 fix
// which side each boundary falls on.
TEST(CStatRecRating, FollowsTheExactIntegerThresholds) {
    struct Case {
        int correct, wrong, rating;
    };
    const Case cases[] = {
        {0, 0, 1},   // no answers at all
        {2, 5, 1},   // right exactly 0.4 of wrong
        {3, 5, 2},   // just above 0.4
        {10, 6, 2},  // wrong exactly 0.6 of right
        {10, 5, 4},  // below 0.6
        {1, 0, 4},
        {0, 3, 1},
        {2000000000, 0, 4},  // no overflow in the products
        {0, 2000000000, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(RatingFor(c.correct, c.wrong), c.rating) << c.correct << "/" << c.wrong;
}

// The header is the number 3 in four little-endian bytes followed by the clock start time. A later
// construction, even 5 s on, leaves an existing file byte for byte as it was.
TEST_F(CStatRecTest, CreatesTheFileWithItsHeaderOnce) {
    {
        CStatRec stats(3, nullptr, dir.Path());
        EXPECT_EQ(stats.FilePath(), File());
    }
    Bytes expected = {3, 0, 0, 0};
    expected.insert(expected.end(), kClockStart.begin(), kClockStart.end());
    EXPECT_EQ(ReadFile(File()), expected);

    // A later start keeps what the file holds.
    Bytes old = expected;
    old.push_back(0xAA);
    WriteFile(File(), old);
    app.Clock().Advance(5000);
    CStatRec again(3, nullptr, dir.Path());
    EXPECT_EQ(ReadFile(File()), old);
}

// Creation failure throws CBlad with code 3 and a fixed message. A directory standing at the file
// path also throws.
TEST_F(CStatRecTest, FileThatCannotBeMadeRaisesCode3) {
    try {
        CStatRec stats(3, nullptr, dir / "no-such-folder");
        FAIL() << "no error raised";
    } catch (const CBlad& e) {
        EXPECT_EQ(e.Kod, 3);
        EXPECT_STREQ(e.what(), "Plik statystyk nie został poprawnie stworzony.");
    }
    std::filesystem::create_directory(File());  // a folder in the file's place is no file either
    EXPECT_THROW(CStatRec(3, nullptr, dir.Path()), CBlad);
}

// Record layout: id (4), start time (16), Poziom, Gloski and Pozycja (2 each), Czas in seconds
// (4), Ukonczona (2), then Pomoc, Dobre and Zle (4 each), 44 bytes in all.
TEST_F(CStatRecTest, RecordHoldsTheGameAndTheSettingsAtWritingTime) {
    CStatRec stats(3, nullptr, dir.Path());
    ust.Poziom = 1;
    ust.Gloski = GL_SS;
    ust.Pozycja = POS_NAGLOS;
    PlayGame(stats, 125, 7, 2, 1);
    // The record takes the settings as they are when it is written.
    ust.Poziom = 3;
    ust.Gloski = GL_SS | GL_CC;
    ust.Pozycja = POS_NAGLOS | POS_WYGLOS;
    // The argument becomes Ukonczona, so true writes 1 here and false writes 0 below.
    ASSERT_TRUE(stats.WriteRecord(true));

    const Bytes file = ReadFile(File());
    ASSERT_EQ(file.size(), 20u + 44u);
    const Bytes rec = Slice(file, 20, 44);
    EXPECT_EQ(Le32(rec, 0), 2u);                 // IdGry
    EXPECT_EQ(Slice(rec, 4, 16), kClockStart);   // Poczatek
    EXPECT_EQ(Le16(rec, 20), 3);                 // Poziom
    EXPECT_EQ(Le16(rec, 22), GL_SS | GL_CC);     // Gloski before Pozycja
    EXPECT_EQ(Le16(rec, 24), POS_NAGLOS | POS_WYGLOS);
    EXPECT_EQ(Le32(rec, 26), 125u);              // Czas
    EXPECT_EQ(Le16(rec, 30), 1);                 // Ukonczona
    EXPECT_EQ(Le32(rec, 32), 1u);                // Pomoc
    EXPECT_EQ(Le32(rec, 36), 7u);                // Dobre
    EXPECT_EQ(Le32(rec, 40), 2u);                // Zle
    // 125 s formats as "2 min 5 s".
    EXPECT_EQ(stats.TimeText(), "2 min 5 s");
    EXPECT_EQ(stats.CorrectText(), "7");
    EXPECT_EQ(stats.WrongText(), "2");
    EXPECT_EQ(stats.HintsText(), "1");

    // The end time is taken too, and a second game appends after the first.
    EXPECT_EQ(stats.Koniec, plat::SystemTimeFromUnixMs(plat::VirtualClock::kStartUnixMs + 125000));
    PlayGame(stats, 3, 0, 0, 0);
    ASSERT_TRUE(stats.WriteRecord(false));
    const Bytes two = ReadFile(File());
    ASSERT_EQ(two.size(), 20u + 2 * 44u);
    // Offset 64 = 20-byte header + 44-byte first record, so 64 + 26 is the second record's Czas.
    EXPECT_EQ(Le32(two, 64 + 26), 3u);
    EXPECT_EQ(Le16(two, 64 + 30), 0);
}

// EndGame without BeginGame leaves Czas at 0, and WriteRecord then refuses, leaving the header
// alone.
TEST_F(CStatRecTest, NothingIsWrittenBeforeTheFirstGame) {
    CStatRec stats(3, nullptr, dir.Path());
    stats.EndGame();
    EXPECT_EQ(stats.Czas, 0);
    EXPECT_FALSE(stats.WriteRecord(true));
    EXPECT_EQ(ReadFile(File()).size(), 20u);
}

// The duration comes from elapsed time, not wall time: 30 + 15 = 45 s despite the hour set back,
// and 2 s despite the day forward. The start time written is still the wall time at BeginGame.
TEST_F(CStatRecTest, WallClockChangeDuringAGameKeepsTheTrueDuration) {
    CStatRec stats(3, nullptr, dir.Path());
    stats.BeginGame(ust);
    app.Clock().Advance(30000);
    app.Clock().ShiftWallTime(-3600000);  // the clock is set back an hour mid-game
    app.Clock().Advance(15000);
    stats.EndGame();
    EXPECT_EQ(stats.Czas, 45);
    ASSERT_TRUE(stats.WriteRecord(true));
    EXPECT_EQ(Slice(ReadFile(File()), 24, 16), kClockStart);  // the start stays wall time

    stats.BeginGame(ust);
    app.Clock().ShiftWallTime(+86400000);  // and forward a day
    app.Clock().Advance(2000);
    stats.EndGame();
    EXPECT_EQ(stats.Czas, 2);
}

// After kIdleMs without activity, the game stops being counted and its timer stops. Counters and
// Czas still update, but WriteRecord refuses.
TEST_F(CStatRecTest, IdleGameWritesNoRecordButKeepsItsCounters) {
    CStatRec stats(3, nullptr, dir.Path());
    Play({
        [&] {
            stats.BeginGame(ust);
            stats.AddCorrect();
            app.Wait(CStatRec::kIdleMs);
        },
        [&] {
            EXPECT_FALSE(stats.Liczona);
            EXPECT_FALSE(stats.Timer.Enabled());
            stats.NoteActivity();  // activity does not bring an abandoned game back
            stats.AddCorrect();
            stats.EndGame();
            EXPECT_FALSE(stats.WriteRecord(true));
        },
    });
    EXPECT_EQ(stats.Dobre, 2);
    EXPECT_EQ(stats.Czas, 120);
    EXPECT_EQ(ReadFile(File()).size(), 20u);
}

// Each NoteActivity restarts the idle wait, so 2·kIdleMs − 2000 ms in total still counts. Only
// 1000 ms more, a full kIdleMs after the last activity, ends the counting.
TEST_F(CStatRecTest, ActivityRestartsTheIdleTimer) {
    CStatRec stats(3, nullptr, dir.Path());
    Play({
        [&] {
            stats.BeginGame(ust);
            app.Wait(CStatRec::kIdleMs - 1000);
        },
        [&] {
            stats.NoteActivity();
            app.Wait(CStatRec::kIdleMs - 1000);
        },
        [&] {
            EXPECT_TRUE(stats.Liczona);
            app.Wait(1000);
        },
        [&] {
            EXPECT_FALSE(stats.Liczona);
            stats.BeginGame(ust);  // a new game is counted again
            EXPECT_TRUE(stats.Liczona);
        },
    });
}

// WriteRecord cuts the file back to the last whole record and appends there. For example 20 + 132
// + 13 bytes gives a record at 152 and a 196-byte file. A file shorter than the header gets a
// fresh header first.
TEST_F(CStatRecTest, DamagedFileIsBroughtBackToTheRecordGrid) {
    CStatRec stats(3, nullptr, dir.Path());
    struct Case {
        const char* what;
        size_t sizeBefore;
        size_t recordAt;
    };
    const Case cases[] = {
        {"partial record after three", 20 + 44 * 3 + 13, 20 + 44 * 3},
        {"whole records only", 20 + 44 * 2, 20 + 44 * 2},
        {"short header", 7, 20},
        {"empty file", 0, 20},
        {"header and a few bytes", 20 + 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The filler lets the test check that the bytes before the record are kept as they were.
        Bytes before(c.sizeBefore, 0x5A);
        WriteFile(File(), before);
        PlayGame(stats, 4, 1, 0, 0);
        ASSERT_TRUE(stats.WriteRecord(true));
        const Bytes after = ReadFile(File());
        ASSERT_EQ(after.size(), c.recordAt + 44);
        // EncodeRecord gives the bytes of the current game, which must match what reached the
        // disk.
        const CStatRec::Record record = stats.EncodeRecord();
        EXPECT_EQ(Slice(after, c.recordAt, 44), Bytes(record.begin(), record.end()));
        if (c.sizeBefore >= 20) {
            EXPECT_EQ(Slice(after, 0, c.recordAt), Slice(before, 0, c.recordAt));
        } else {
            EXPECT_EQ(Le32(after, 0), 3u);  // the header is written again
            const auto now = EncodeSystemTime(app.Clock().UtcNow());
            EXPECT_EQ(Slice(after, 4, 16), Bytes(now.begin(), now.end()));
        }
    }
}

// Holds the process's file-size limit for the test's lifetime, so that writes beyond it fail.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored, so a write past the limit fails with an error instead of killing the
    // process. The old limit and handler are saved and restored by the destructor.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(CStatRecTest, ShortWriteIsUndone) {
    CStatRec stats(3, nullptr, dir.Path());
    PlayGame(stats, 1, 0, 0, 0);
    ASSERT_TRUE(stats.WriteRecord(true));
    {
        // A limit of 94 bytes leaves 30 bytes for the second record. WriteRecord fails and the
        // file is cut back to 64 bytes.
        FileSizeLimit limit(20 + 44 + 30);  // room for 30 bytes of the next record only
        PlayGame(stats, 1, 0, 0, 0);
        EXPECT_FALSE(stats.WriteRecord(true));
    }
    EXPECT_EQ(ReadFile(File()).size(), 20u + 44u);
    PlayGame(stats, 1, 0, 0, 0);
    ASSERT_TRUE(stats.WriteRecord(true));
    EXPECT_EQ(ReadFile(File()).size(), 20u + 2 * 44u);
}

// Once the file is removed after construction, WriteRecord returns false and does not create it
// again.
TEST_F(CStatRecTest, DeletedFileIsNotCreatedAgain) {
    CStatRec stats(3, nullptr, dir.Path());
    std::filesystem::remove(File());
    PlayGame(stats, 10, 1, 1, 1);
    EXPECT_FALSE(stats.WriteRecord(true));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
