// The attempts of the speaking game on disk: what is added comes back after a reopen and from a
// second copy, an undo takes an attempt back, an attempt survives its process being killed right
// after Add, and a damaged or unwritable database never takes the attempts already kept with it.
#include "play/AttemptStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

// Level is left as Attempt sets it. The first test reads it back as "wyraz".
Attempt Said(const std::string& word, AttemptScore score, const std::string& recording = {}) {
    Attempt a;
    a.WhenUnixMs = 1797539405123;  // 2026-12-17 19:10:05.123 UTC
    a.Session = "s1";
    a.Word = word;
    a.Phoneme = "SZ";
    a.Position = "nagłos";
    a.Score = score;
    a.Recording = recording;
    return a;
}

// A missing file gives an empty string.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Ids rise with each Add. Removing the second attempt leaves the first and third in order, with
// every field intact after the store closes. ReadAttempts on a missing folder gives an empty
// result rather than an empty list.
TEST(AttemptStore, KeepsEveryFieldAndTakesAnAttemptBack) {
    testsupport::TempDir dir;
    {
        AttemptStore store(dir.Path());
        ASSERT_EQ(store.State(), AttemptStore::Opened::Ready);
        Attempt first = Said("szafa", AttemptScore::Right, "proba-1.wav");
        Attempt second = Said("szyba", AttemptScore::Nearly);
        Attempt third = Said("szum", AttemptScore::Wrong);
        ASSERT_TRUE(store.Add(first));
        ASSERT_TRUE(store.Add(second));
        ASSERT_TRUE(store.Add(third));
        EXPECT_LT(first.Id, second.Id);
        EXPECT_TRUE(store.Remove(second.Id));
    }
    const std::vector<Attempt> kept = ReadAttempts(dir.Path()).value();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].WhenUnixMs, 1797539405123);
    EXPECT_EQ(kept[0].Session, "s1");
    EXPECT_EQ(kept[0].Word, "szafa");
    EXPECT_EQ(kept[0].Phoneme, "SZ");
    EXPECT_EQ(kept[0].Position, "nagłos");
    EXPECT_EQ(kept[0].Level, "wyraz");
    EXPECT_EQ(kept[0].Score, AttemptScore::Right);
    EXPECT_EQ(kept[0].Recording, "proba-1.wav");
    EXPECT_EQ(kept[1].Word, "szum");
    EXPECT_EQ(kept[1].Score, AttemptScore::Wrong);
    EXPECT_EQ(kept[1].Recording, "");
    EXPECT_EQ(AttemptStore(dir.Path()).All().size(), 2u);
    EXPECT_FALSE(ReadAttempts(dir / "none"));
}

// The process dies the moment Add has returned: the attempt is on the disk already.
TEST(AttemptStore, AnAttemptSurvivesAKillRightAfterItWasAdded) {
    testsupport::TempDir dir;
    // The child kills itself with SIGKILL straight after Add, so no destructor runs. It reaches
    // _exit(1) only when Add fails, and the parent then sees a normal exit and fails on
    // WIFSIGNALED.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AttemptStore store(dir.Path());
        Attempt a = Said("szafa", AttemptScore::Right);
        if (store.Add(a)) raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not add its attempt";
    AttemptStore again(dir.Path());
    EXPECT_EQ(again.State(), AttemptStore::Opened::Ready);
    ASSERT_EQ(again.All().size(), 1u);
    EXPECT_EQ(again.All()[0].Word, "szafa");
}

// Two stores on the same folder add 40 attempts each from two threads at once. All 80 must end up
// in the file.
TEST(AttemptStore, TwoCopiesWritingAtOnceKeepEveryAttempt) {
    testsupport::TempDir dir;
    AttemptStore first(dir.Path());
    AttemptStore second(dir.Path());
    auto write = [](AttemptStore& store, const std::string& word) {
        for (int i = 0; i < 40; ++i) {
            Attempt a = Said(word + std::to_string(i), AttemptScore::Right);
            // ASSERT inside the lambda returns only from the lambda, and the thread then ends.
            ASSERT_TRUE(store.Add(a)) << store.Error();
        }
    };
    std::thread one(write, std::ref(first), "a");
    std::thread two(write, std::ref(second), "b");
    one.join();
    two.join();
    EXPECT_EQ(ReadAttempts(dir.Path()).value().size(), 80u);
}

// A database that is not one is put aside whole, never overwritten, and a fresh one works.
TEST(AttemptStore, ADamagedDatabaseIsPutAsideAndAFreshOneStarted) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> damage;
    };
    // Writes a real database holding one attempt, so the damage below hits a valid file.
    const auto keepOne = [](const fs::path& folder) {
        AttemptStore store(folder);
        Attempt a = Said("szafa", AttemptScore::Right);
        ASSERT_TRUE(store.Add(a));
    };
    // The three kinds of damage are plain text, a valid file cut to 1000 bytes, and 3000 bytes of
    // 0x55 written from offset 100.
    const Case cases[] = {
        {"text", [](const fs::path& f) { std::ofstream(f / kAttemptsFile) << "to nie jest baza\n"; }},
        {"cut short",
         [&](const fs::path& f) {
             keepOne(f);
             fs::resize_file(f / kAttemptsFile, 1000);
         }},
        {"pages overwritten",
         [&](const fs::path& f) {
             keepOne(f);
             std::fstream file(f / kAttemptsFile, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(100);
             file << std::string(3000, '\x55');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        c.damage(dir.Path());
        const std::string damaged = FileText(dir / kAttemptsFile);
        // An older put-aside file already exists, so it must survive untouched and the new damaged
        // file has to take another name.
        std::ofstream(dir / kDamagedAttemptsFile) << "older";
        AttemptStore store(dir.Path());
        EXPECT_EQ(store.State(), AttemptStore::Opened::StartedAfresh);
        EXPECT_EQ(FileText(dir / kDamagedAttemptsFile), "older");
        // Because that name is taken, the damaged database is moved to the numbered name, byte for
        // byte.
        EXPECT_EQ(FileText(dir / "wymowa-uszkodzona-2.db"), damaged);
        Attempt a = Said("szyba", AttemptScore::Nearly);
        EXPECT_TRUE(store.Add(a));
        EXPECT_EQ(store.All().size(), 1u);
    }
}

// Both a regular file where the folder should be and a missing folder give Unwritable, with an
// error naming the file that could not be opened. After that, Add fails and nothing is held.
TEST(AttemptStore, ADatabaseThatCannotBeMadeSaysWhyAndKeepsNothing) {
    testsupport::TempDir dir;
    std::ofstream(dir / "plik") << "x";
    for (const fs::path& folder : {dir / "plik", dir / "nie-ma"}) {
        SCOPED_TRACE(folder);
        AttemptStore store(folder);
        EXPECT_EQ(store.State(), AttemptStore::Opened::Unwritable);
        EXPECT_NE(store.Error().find("Nie można otworzyć pliku"), std::string::npos) << store.Error();
        Attempt a = Said("szafa", AttemptScore::Right);
        EXPECT_FALSE(store.Add(a));
        EXPECT_TRUE(store.All().empty());
    }
}

}  // namespace
