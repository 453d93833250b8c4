// Every scored attempt of the "Powiedz" game, kept in the child's folder in an SQLite database
// (wymowa.db, one row per attempt) with the attempts' recordings beside it in Proby/. Each attempt
// is committed to disk before Add returns, so a crash or a power cut loses none already scored.
// A damaged database is put aside as wymowa-uszkodzona.db and a fresh one started; one that
// cannot be written says why, and the game goes on without saving.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

inline constexpr const char* kAttemptsFile = "wymowa.db";
inline constexpr const char* kDamagedAttemptsFile = "wymowa-uszkodzona.db";
inline constexpr const char* kAttemptRecordingsFolder = "Proby";
// The level of an attempt said as a single word; longer material comes later.
inline constexpr const char* kWordLevel = "wyraz";

// How an attempt was scored.
enum class AttemptScore : int { Wrong = 0, Nearly = 1, Right = 2 };

struct Attempt {
    int64_t Id = 0;            // given by the store
    int64_t WhenUnixMs = 0;    // UTC
    std::string Session;       // one game: every attempt of it shares this
    std::string Word;          // the word's key in the catalogue
    std::string Phoneme;       // "SZ", as the program writes it
    std::string Position;      // "nagłos", "śródgłos" or "wygłos"
    std::string Level = kWordLevel;
    AttemptScore Score = AttemptScore::Wrong;
    std::string Recording;     // file name in Proby/, empty when none was kept
};

class AttemptStore {
public:
    enum class Opened { Ready, StartedAfresh, Unwritable };

    // Opens or creates folder/wymowa.db. A file that is not a sound database of attempts is put
    // aside and a fresh one started (StartedAfresh); when none can be opened or created the
    // store is Unwritable and every Add fails with the reason.
    explicit AttemptStore(std::filesystem::path folder);
    ~AttemptStore();
    AttemptStore(const AttemptStore&) = delete;
    AttemptStore& operator=(const AttemptStore&) = delete;

    Opened State() const { return opened_; }
    // Stores the attempt and commits it; gives it its id. False with Error() when it could not be
    // kept (read-only folder, full disk, ...).
    bool Add(Attempt& attempt);
    // Takes an attempt back (the therapist's undo); false when it could not be removed.
    bool Remove(int64_t id);
    // Every attempt kept, oldest first.
    std::vector<Attempt> All();
    // Why the last failure happened, in Polish with the database's own words in parentheses.
    const std::string& Error() const { return error_; }

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path RecordingsFolder() const { return folder_ / kAttemptRecordingsFolder; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    enum class Outcome { Ok, Damaged, Failed };
    Outcome OpenDatabase();
    bool PutDamagedAside();
    bool Fail(const std::string& what);

    std::filesystem::path folder_;
    std::unique_ptr<sqlite3, Closer> db_;
    Opened opened_ = Opened::Unwritable;
    std::string error_;
};

// Reads the attempts of folder/wymowa.db without changing anything there; nullopt when there is
// no such file or it cannot be read as one.
std::optional<std::vector<Attempt>> ReadAttempts(const std::filesystem::path& folder);
