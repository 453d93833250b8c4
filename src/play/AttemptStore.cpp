#include "play/AttemptStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The layout of the one table. user_version tells a later program which layout it reads.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS attempts ("
    " id INTEGER PRIMARY KEY,"
    " at_utc TEXT NOT NULL,"
    " session TEXT NOT NULL,"
    " word TEXT NOT NULL,"
    " phoneme TEXT NOT NULL,"
    " position TEXT NOT NULL,"
    " level TEXT NOT NULL,"
    " score INTEGER NOT NULL CHECK (score BETWEEN 0 AND 2),"
    " recording TEXT);"
    "PRAGMA user_version = 1;";
// The column order here fixes the indexes ReadAll reads, 0 for id through 8 for recording, so a
// column added here must also be read there at its new index.
constexpr const char* kColumns = "id, at_utc, session, word, phoneme, position, level, score, recording";

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Returns an empty handle when the SQL fails to prepare, so every caller tests the result before
// use; finalizing a null statement does nothing.
Statement Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

// A NULL column, such as a missing recording, reads as an empty string.
std::string Text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

// With extended result codes switched on, the low byte holds the primary code, so every extended
// variant of NOTADB or CORRUPT counts as damage.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// For a sound file quick_check yields one row reading ok; any other text, or a failure to run the
// check, counts as failing.
bool PassesCheck(sqlite3* db) {
    Statement check = Prepare(db, "PRAGMA quick_check");
    return check && sqlite3_step(check.get()) == SQLITE_ROW && Text(check.get(), 0) == "ok";
}

// "2026-12-17T20:30:05.123Z"
std::string UtcText(int64_t unixMs) {
    // The milliseconds are printed after the seconds: 1000123 ms gives 1970-01-01T00:16:40.123Z.
    const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(unixMs % 1000));
    return text;
}

// Parses the text UtcText writes: a missing fraction leaves ms at 0, and fewer than six fields
// give 0. timegm reads the fields as UTC, matching gmtime_r above.
int64_t UnixMsOf(const std::string& text) {
    std::tm utc{};
    int ms = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec, &ms) < 6)
        return 0;
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return static_cast<int64_t>(timegm(&utc)) * 1000 + ms;
}

// Any step that ends other than with DONE, such as busy or a damaged page, drops the rows read so
// far and gives nullopt, so callers never get a partial list.
std::optional<std::vector<Attempt>> ReadAll(sqlite3* db) {
    std::vector<Attempt> attempts;
    Statement select = Prepare(db, std::string("SELECT ") + kColumns + " FROM attempts ORDER BY id");
    if (!select) return std::nullopt;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        Attempt a;
        a.Id = sqlite3_column_int64(row, 0);
        a.WhenUnixMs = UnixMsOf(Text(row, 1));
        a.Session = Text(row, 2);
        a.Word = Text(row, 3);
        a.Phoneme = Text(row, 4);
        a.Position = Text(row, 5);
        a.Level = Text(row, 6);
        a.Score = static_cast<AttemptScore>(sqlite3_column_int(row, 7));
        a.Recording = Text(row, 8);
        attempts.push_back(std::move(a));
    }
    if (step != SQLITE_DONE) return std::nullopt;
    return attempts;
}

// The first free name of wymowa-uszkodzona.db, wymowa-uszkodzona-2.db, ...: an older damaged file
// is never overwritten.
fs::path AsideName(const fs::path& folder) {
    fs::path aside = folder / kDamagedAttemptsFile;
    std::error_code ec;
    // Counts upward from 2 until a name is free: with wymowa-uszkodzona.db and
    // wymowa-uszkodzona-2.db taken, it returns wymowa-uszkodzona-3.db.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = folder / ("wymowa-uszkodzona-" + std::to_string(n) + ".db");
    return aside;
}

}  // namespace

void AttemptStore::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

// opened_ starts as Unwritable, so a Failed open, or a damaged file that cannot be set aside or
// opened again, leaves it that way.
AttemptStore::AttemptStore(fs::path folder) : folder_(std::move(folder)) {
    switch (OpenDatabase()) {
        case Outcome::Ok:
            opened_ = Opened::Ready;
            return;
        case Outcome::Failed:
            return;
        case Outcome::Damaged:
            // Closes the damaged file before it is renamed and a fresh one is opened at the same
            // path.
            db_.reset();
            if (PutDamagedAside() && OpenDatabase() == Outcome::Ok) opened_ = Opened::StartedAfresh;
            return;
    }
}

AttemptStore::~AttemptStore() = default;

AttemptStore::Outcome AttemptStore::OpenDatabase() {
    sqlite3* db = nullptr;
    const fs::path path = folder_ / kAttemptsFile;
    // The handle is kept in db_ even when the open fails, so Fail can add SQLite's message.
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (opened != SQLITE_OK) {
        Fail("Nie można otworzyć pliku " + path.string());
        return Outcome::Failed;
    }
    // Another copy of the program may be writing: wait for it rather than fail at once.
    sqlite3_busy_timeout(db, 5000);
    // With extended codes, sqlite3_errcode returns the detailed value that IsDamage reduces to its
    // primary code.
    sqlite3_extended_result_codes(db, 1);
    // Every commit reaches the disk before it returns.
    const bool prepared =
        sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Only a damage code at this stage leads to setting the file aside; any other failure, such as
    // a read-only folder, leaves the state Unwritable.
    if (!prepared) {
        Fail("Nie można przygotować pliku " + path.string());
        return IsDamage(sqlite3_errcode(db)) ? Outcome::Damaged : Outcome::Failed;
    }
    // Damage inside an otherwise readable file, or a table of the same name in another layout,
    // is not ours to write into.
    if (!PassesCheck(db) || !Prepare(db, std::string("SELECT ") + kColumns + " FROM attempts LIMIT 0")) {
        // Set directly rather than through Fail, so no SQLite message is appended.
        error_ = "Plik " + path.string() + " jest uszkodzony.";
        return Outcome::Damaged;
    }
    return Outcome::Ok;
}

bool AttemptStore::PutDamagedAside() {
    const fs::path path = folder_ / kAttemptsFile;
    std::error_code ec;
    // Renaming keeps the damaged file's content under the aside name, instead of deleting it.
    fs::rename(path, AsideName(folder_), ec);
    if (ec) return Fail("Nie można odłożyć uszkodzonego pliku " + path.string());
    // A journal left by a crash belongs to the damaged file, not to the fresh one.
    fs::path journal = path;
    journal += "-journal";
    // An error while removing the journal is ignored; the fresh file is opened either way.
    if (fs::exists(journal, ec)) fs::remove(journal, ec);
    return true;
}

// Always returns false, so callers can write return Fail(...). SQLite's message is added only
// while a handle exists.
bool AttemptStore::Fail(const std::string& what) {
    error_ = what;
    if (db_) error_ += std::string(" (") + sqlite3_errmsg(db_.get()) + ")";
    error_ += ".";
    return false;
}

// The single INSERT commits on its own, and with synchronous FULL that commit reaches the disk
// before step returns.
bool AttemptStore::Add(Attempt& attempt) {
    if (!db_) return false;
    Statement insert = Prepare(db_.get(),
                               "INSERT INTO attempts (at_utc, session, word, phoneme, position, level, score, recording)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    if (!insert) return Fail("Nie można zapisać oceny");
    sqlite3_stmt* s = insert.get();
    const std::string when = UtcText(attempt.WhenUnixMs);
    const std::string* texts[] = {&when, &attempt.Session, &attempt.Word, &attempt.Phoneme, &attempt.Position, &attempt.Level};
    // SQLITE_TRANSIENT makes SQLite copy each text, so the local when string need not outlive the
    // step. Parameters are numbered from 1.
    for (int i = 0; i < 6; ++i) sqlite3_bind_text(s, i + 1, texts[i]->c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 7, static_cast<int>(attempt.Score));
    // An empty recording is stored as NULL, which Text turns back into an empty string when it is
    // read.
    if (attempt.Recording.empty())
        sqlite3_bind_null(s, 8);
    else
        sqlite3_bind_text(s, 8, attempt.Recording.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s) != SQLITE_DONE) return Fail("Nie można zapisać oceny");
    // The id is the rowid of this connection's last insert. error_ is cleared only by a successful
    // Add.
    attempt.Id = sqlite3_last_insert_rowid(db_.get());
    error_.clear();
    return true;
}

// Deleting an id that no longer exists still ends in DONE, so it returns true.
bool AttemptStore::Remove(int64_t id) {
    if (!db_) return false;
    Statement remove = Prepare(db_.get(), "DELETE FROM attempts WHERE id = ?");
    if (!remove) return Fail("Nie można cofnąć oceny");
    sqlite3_bind_int64(remove.get(), 1, id);
    if (sqlite3_step(remove.get()) != SQLITE_DONE) return Fail("Nie można cofnąć oceny");
    return true;
}

// A read failure looks the same here as an empty table.
std::vector<Attempt> AttemptStore::All() {
    if (!db_) return {};
    return ReadAll(db_.get()).value_or(std::vector<Attempt>{});
}

// Only a regular file is opened, and only for reading, so nothing is created or changed; the
// handle is closed on every path, including a failed open.
std::optional<std::vector<Attempt>> ReadAttempts(const fs::path& folder) {
    const fs::path path = folder / kAttemptsFile;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    if (opened != SQLITE_OK) return std::nullopt;
    sqlite3_busy_timeout(raw, 5000);
    return ReadAll(raw);
}
