/*
 * Keeps settings in an SQLite table with a full copy in memory. Opening checks the file, moves a
 * damaged one aside and loads every row; after that, reads use only the map. A write changes the
 * map first, then goes as a change into the open batch, which moves to a queue when the outermost
 * batch ends. Flush writes the queue in order, one transaction per batch, and leaves what fails
 * for a later attempt, so the map may be ahead of the disk.
 */
#include "engine/storage/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

// Owns the prepared statements. Finalizing a null pointer does nothing, so a set that was only
// partly prepared can be destroyed too. It must go before the connection, because sqlite3_close
// refuses to close while statements remain.
struct SqlitePrefsStore::Statements {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* add = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    ~Statements() {
        for (sqlite3_stmt* s : {upsert, add, remove, removeAll, begin, commit, rollback}) sqlite3_finalize(s);
    }
};

namespace {

// The value column has no declared type, so SQLite keeps exactly what was bound:
// an INTEGER for SetInt, TEXT for SetString. One row per key makes the two replace each other.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

using ValueMap = std::map<std::string, SqlitePrefsStore::Value, std::less<>>;

// BadFile makes Open move the file aside and start afresh; Failed leaves the file where it is,
// since its contents may be fine.
enum class Outcome { Ok, BadFile, Failed };

// Only an Ok attempt carries a connection and statements. `db` is a plain pointer, so whoever
// receives the attempt must pass it on to an owner or close it.
struct Attempt {
    Outcome outcome = Outcome::Failed;
    sqlite3* db = nullptr;
    std::unique_ptr<SqlitePrefsStore::Statements> statements;
    std::string detail;
    ValueMap values;
    bool created = false;
};

// Errors that say the file itself is not a sound database, as opposed to the
// folder being unwritable or the disk being full.
bool MeansBadFile(int code) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Describe(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db) {
        std::string message = sqlite3_errmsg(db);
        if (message != text) text += ": " + message;
    }
    return text;
}

// Closes the connection and says why the attempt failed, and whether the file is to blame.
Attempt Fail(sqlite3* db, int code, std::string_view step) {
    // The message is read before the close below, which frees the connection it belongs to.
    // Statements on `db` must be finalized by now. A failed open usually still hands out a
    // connection, so that case comes through here as well.
    Attempt a{MeansBadFile(code) ? Outcome::BadFile : Outcome::Failed, nullptr, nullptr,
              std::string(step) + ": " + Describe(db, code)};
    sqlite3_close(db);
    return a;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Full check of every page; the store is small, so this is cheap at start-up.
int CheckIntegrity(sqlite3* db, std::string& problem) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    // A sound database gives the single row "ok"; otherwise the rows describe damage, and the
    // first is enough for the log. SQLITE_OK therefore says only that the check ran, and the
    // caller must look at `problem`.
    if (rc == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        problem = text ? text : "";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

// A database of ours has no "prefs" yet, or exactly the table kSchema makes: a unique text
// key and a value column without a declared type (a typed column would turn ints into
// text or back). problem stays empty when the schema is fine.
int CheckSchema(sqlite3* db, std::string& problem, bool& exists) {
    // TryOpen passes in the string that still holds "ok" from the integrity check; left there, it
    // would be taken for a schema problem.
    problem.clear();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    exists = rc == SQLITE_ROW;
    // The text belongs to the statement, so it is copied before the finalize. An index, view or
    // trigger may also bear the name, which is why the type is compared.
    std::string type = exists ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    if (!exists) return SQLITE_OK;
    if (type != "table") {
        problem = "'prefs' is a " + type + ", not a table";
        return SQLITE_OK;
    }

    // "notnull" is quoted because it is also an SQL keyword. Upper-casing the type lets a column
    // declared as "text" pass.
    rc = sqlite3_prepare_v2(db, "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid",
                            -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    std::string columns;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        auto text = [&](int i) {
            auto t = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            return std::string(t ? t : "");
        };
        if (!columns.empty()) columns += ", ";
        // The row (key, TEXT, 1, 1) becomes "key TEXT not null key" and (value, empty, 1, 0)
        // becomes "value untyped not null". Joined with ", " they equal kExpected, so one
        // comparison covers names, types, constraints, order and number of columns.
        columns += text(0) + " " + (text(1).empty() ? "untyped" : text(1)) +
                   (sqlite3_column_int(statement, 2) ? " not null" : "") +
                   (sqlite3_column_int(statement, 3) ? " key" : "");
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return rc;
    constexpr const char* kExpected = "key TEXT not null key, value untyped not null";
    if (columns != kExpected) problem = "table 'prefs' has columns (" + columns + "), not (" + kExpected + ")";
    return SQLITE_OK;
}

int LoadValues(sqlite3* db, ValueMap& values) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The byte count is asked for after the text, so it is the length of the UTF-8 form. Using
        // it keeps keys with embedded zero bytes whole.
        std::string name(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        SqlitePrefsStore::Value value;
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(statement, 1);
                // The column can hold 64-bit integers. 2147483647 loads as a number, while
                // 2147483648 would change its value in the cast and becomes Other instead.
                if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
                    value.number = static_cast<int32_t>(number);
                } else {
                    value.kind = SqlitePrefsStore::Value::Kind::Other;
                    value.text = "an integer outside the 32-bit range";
                }
                break;
            }
            case SQLITE_TEXT: {
                value.kind = SqlitePrefsStore::Value::Kind::Text;
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
                value.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
                break;
            }
            default:
                // For Other, `text` describes the value for WarnOnce and is not the stored data.
                // The entry still goes into the map, so HasKey reports the key although neither
                // getter returns it.
                value.kind = SqlitePrefsStore::Value::Kind::Other;
                value.text = std::string("a value of type ") +
                             (sqlite3_column_type(statement, 1) == SQLITE_FLOAT ? "real" : "blob or null");
        }
        values.insert_or_assign(std::move(name), std::move(value));
    }
    sqlite3_finalize(statement);
    // Only SQLITE_DONE means that every row was read. Any other end is an error, so a partly
    // filled map is not used.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Makes one attempt at opening, checking and loading. Every path that does not end in Ok closes
// the connection first, which lets Open rename the file afterwards.
Attempt TryOpen(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, SqlitePrefsStore::kOpenWaitMs);
    // SQLite may open a write-protected file read-only even when asked for read and write.
    // Stopping here reports that at once instead of at the first save.
    if (sqlite3_db_readonly(db, "main") == 1) return Fail(db, SQLITE_READONLY, "open");

    // Everything is checked before anything is written, so a file that turns out to be bad
    // is moved aside with exactly the bytes it had. The first read of the header fails for
    // a file that is not a database at all.
    std::string problem;
    rc = CheckIntegrity(db, problem);
    if (rc != SQLITE_OK) return Fail(db, rc, "integrity check");
    if (problem != "ok") {
        sqlite3_close(db);
        return {Outcome::BadFile, nullptr, nullptr, "integrity check: " + problem, {}, false};
    }
    bool exists = false;
    rc = CheckSchema(db, problem, exists);
    if (rc != SQLITE_OK) return Fail(db, rc, "schema check");
    if (!problem.empty()) {
        sqlite3_close(db);
        return {Outcome::BadFile, nullptr, nullptr, problem, {}, false};
    }

    rc = Exec(db, "PRAGMA journal_mode=WAL");
    if (rc != SQLITE_OK) return Fail(db, rc, "journal mode");
    // In WAL mode FULL syncs the log at each commit, so a committed batch is meant to survive a
    // power cut and not just a crash of the game.
    rc = Exec(db, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return Fail(db, rc, "synchronous");
    // Does nothing when the table is there already. `exists` was taken before this, so it still
    // tells a new store from an old one.
    rc = Exec(db, kSchema);
    if (rc != SQLITE_OK) return Fail(db, rc, "create table");
    ValueMap values;
    rc = LoadValues(db, values);
    if (rc != SQLITE_OK) return Fail(db, rc, "read values");

    auto statements = std::make_unique<SqlitePrefsStore::Statements>();
    struct Sql {
        sqlite3_stmt** target;
        const char* text;
    };
    // The add statement takes key, delta, low and high as ?1 to ?4. With 8 stored, delta 5 and
    // range 0 to 10, 13 is cut to 10; with no row the insert stores 5. BEGIN IMMEDIATE asks for
    // the write lock at the start, so a busy database normally shows before any change of the
    // batch is applied.
    const Sql sql[] = {
        {&statements->upsert, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        // One statement, so the sum is taken from what is on disk at that moment.
        {&statements->add,
         "INSERT INTO prefs (key, value) VALUES (?1, max(?3, min(?4, ?2))) ON CONFLICT (key) DO UPDATE SET value = "
         "max(?3, min(?4, ?2 + CASE WHEN typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647 "
         "THEN value ELSE 0 END))"},
        {&statements->remove, "DELETE FROM prefs WHERE key = ?1"},
        {&statements->removeAll, "DELETE FROM prefs"},
        {&statements->begin, "BEGIN IMMEDIATE"},
        {&statements->commit, "COMMIT"},
        {&statements->rollback, "ROLLBACK"},
    };
    for (const Sql& s : sql) {
        rc = sqlite3_prepare_v3(db, s.text, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr);
        if (rc != SQLITE_OK) {
            statements.reset();  // statements go before their connection
            return Fail(db, rc, "prepare");
        }
    }
    // From here on a busy database must not hold up a frame.
    sqlite3_busy_timeout(db, SqlitePrefsStore::kWriteWaitMs);
    return {Outcome::Ok, db, std::move(statements), {}, std::move(values), !exists};
}

// "prefs.sqlite" -> "prefs.sqlite.corrupt-<n>" with the first n not taken; SQLite's
// companion files go along under the matching names, so the set stays openable.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path target = file;
        target += ".corrupt-" + std::to_string(n);
        // rename would silently replace an existing file, so taken names are skipped.
        // symlink_status does not follow links, which makes a dangling link count as taken too.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        std::filesystem::rename(file, target, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        // Companions exist only in some journal modes or after an unclean end, so a missing one is
        // passed over. If one cannot be moved the result is nullopt, although the main file
        // already has its new name.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            std::filesystem::path companion = file;
            companion += suffix;
            if (!std::filesystem::exists(std::filesystem::symlink_status(companion, ec))) continue;
            std::filesystem::path companionTarget = target;
            companionTarget += suffix;
            std::filesystem::rename(companion, companionTarget, ec);
            if (ec) {
                error = "moved the file but not " + companion.string() + ": " + ec.message();
                return std::nullopt;
            }
        }
        return target;
    }
    error = "too many earlier corrupt copies";
    return std::nullopt;
}

// Keys and values may be empty; an empty view can carry a null pointer, which SQLite would
// store as NULL instead of "".
const char* TextOf(std::string_view text) { return text.data() ? text.data() : ""; }

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call. The
    // explicit size keeps embedded zero bytes.
    sqlite3_bind_text64(statement, index, TextOf(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Steps a statement once and makes it ready for the next use.
int StepOnce(sqlite3_stmt* statement) {
    // The result is saved before the reset, which ends the statement's run whether it worked or
    // not. Clearing the bindings keeps one change's key or value from reaching the next.
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

// Returns null when no usable database can be had, and the caller then chooses another store. Only
// a bad file leads to a second attempt, and there is no third.
std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::filesystem::path& file) {
    std::error_code ec;
    // An error here is not examined; if the folder is missing, the open below fails and gets
    // logged.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    Attempt attempt = TryOpen(file);
    if (attempt.outcome == Outcome::BadFile) {
        std::string moveError;
        auto aside = MoveAside(file, moveError);
        if (!aside) {
            Log::Error("Settings store " + file.string() + " is not a usable database (" + attempt.detail +
                       ") and could not be moved aside (" + moveError + "); settings will not be saved");
            return nullptr;
        }
        Log::Error("Settings store " + file.string() + " is not a usable database (" + attempt.detail +
                   "); moved it to " + aside->string() + " and started a fresh store");
        attempt = TryOpen(file);
    }
    if (attempt.outcome != Outcome::Ok) {
        Log::Error("Settings store " + file.string() + " could not be opened (" + attempt.detail + ")");
        return nullptr;
    }

    return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(
        file, attempt.db, std::move(attempt.statements), std::move(attempt.values), attempt.created));
}

// Takes over the connection and the statements; the destructor releases both.
SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file, sqlite3* db, std::unique_ptr<Statements> statements,
                                   std::map<std::string, Value, std::less<>> values, bool created)
    : file_(std::move(file)),
      db_(db),
      statements_(std::move(statements)),
      values_(std::move(values)),
      created_(created) {}

// Changes from a batch that is still open are queued behind the waiting ones. The queue then gets
// one last attempt with the longer opening wait, as no frame is held up any more.
SqlitePrefsStore::~SqlitePrefsStore() {
    if (!open_.empty()) pending_.push_back(std::move(open_));
    if (!pending_.empty()) RetryPending(kOpenWaitMs);
    if (!pending_.empty()) {
        Log::Error("Settings store " + file_.string() + ": " + std::to_string(pending_.size()) +
                   " changes could not be saved before closing");
    }
    statements_.reset();  // statements must go before the connection
    sqlite3_close(db_);
}

void SqlitePrefsStore::WarnOnce(std::string_view key, const Value& value, const char* wanted) const {
    // Getters may run every frame, so each key is reported once. The setters and AddInt take the
    // key out of `warned_`, so a later mismatch is logged again.
    if (warned_.contains(key)) return;
    warned_.emplace(key);
    std::string held = value.kind == Value::Kind::Int    ? "an integer"
                       : value.kind == Value::Kind::Text ? "text"
                                                         : value.text;
    Log::Warning("Settings store: '" + std::string(key) + "' holds " + held + ", not " + wanted +
                 "; it reads as absent and is kept until it is next saved");
}

bool SqlitePrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool SqlitePrefsStore::GetInt(std::string_view key, int32_t& out) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    // `out` is left alone on every false return, so callers can rely on what they put there.
    if (it->second.kind != Value::Kind::Int) {
        WarnOnce(key, it->second, "an integer");
        return false;
    }
    out = it->second.number;
    return true;
}

bool SqlitePrefsStore::GetString(std::string_view key, std::string& out) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    if (it->second.kind != Value::Kind::Text) {
        WarnOnce(key, it->second, "text");
        return false;
    }
    out = it->second.text;
    return true;
}

void SqlitePrefsStore::SetInt(std::string_view key, int32_t value) {
    // The map changes before the write is tried, so a read straight afterwards sees the new value
    // even if the database is busy.
    values_.insert_or_assign(std::string(key), Value{Value::Kind::Int, value, {}});
    warned_.erase(std::string(key));
    Submit({Change::Kind::SetInt, std::string(key), value, 0, 0, {}});
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value{Value::Kind::Text, 0, std::string(value)});
    warned_.erase(std::string(key));
    Submit({Change::Kind::SetText, std::string(key), 0, 0, 0, std::string(value)});
}

int32_t SqlitePrefsStore::AddInt(std::string_view key, int32_t delta, int32_t low, int32_t high) {
    // The same sum the statement makes on disk; this store is the only writer of its folder.
    auto it = values_.find(key);
    // Text and Other count as 0, matching the CASE in the add statement; the two must stay alike,
    // or memory and disk would drift apart.
    const int64_t base = (it != values_.end() && it->second.kind == Value::Kind::Int) ? it->second.number : 0;
    const auto sum = static_cast<int32_t>(std::clamp<int64_t>(base + delta, low, high));
    values_.insert_or_assign(std::string(key), Value{Value::Kind::Int, sum, {}});
    warned_.erase(std::string(key));
    // The change carries the delta and bounds rather than the sum, so the addition is made again
    // on the stored value when the batch is written.
    Submit({Change::Kind::Add, std::string(key), delta, low, high, {}});
    return sum;
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Submitted even when the map has no such key; deleting an absent row is not an error.
    Submit({Change::Kind::Delete, std::string(key), 0, 0, 0, {}});
}

void SqlitePrefsStore::DeleteAll() {
    values_.clear();
    Submit({Change::Kind::DeleteAll, {}, 0, 0, 0, {}});
}

void SqlitePrefsStore::BeginBatch() { ++batchDepth_; }

void SqlitePrefsStore::CommitBatch() {
    // After two BeginBatch calls the first commit lowers the depth from 2 to 1 and returns, and
    // the second reaches 0 and writes. A commit without a begin is ignored, so the depth cannot go
    // below zero.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (open_.empty()) return;
    pending_.push_back(std::move(open_));
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before the next
    // batch.
    open_.clear();
    Flush();
}

// Every change passes through here. Outside a batch it becomes a batch of its own and is tried at
// once; inside one it waits for CommitBatch.
void SqlitePrefsStore::Submit(Change change) {
    open_.push_back(std::move(change));
    if (batchDepth_ > 0) return;
    pending_.push_back(std::move(open_));
    open_.clear();
    Flush();
}

// Touches only finished batches, so a retry in the middle of a batch does not split it. The short
// write wait is restored afterwards, so later saves do not inherit `waitMs`.
void SqlitePrefsStore::RetryPending(int waitMs) {
    if (pending_.empty()) return;
    sqlite3_busy_timeout(db_, waitMs);
    Flush();
    sqlite3_busy_timeout(db_, kWriteWaitMs);
}

void SqlitePrefsStore::Flush() {
    // A batch leaves the queue only after its commit, and the first failure stops the loop. If A
    // sets a key to 1 and B sets it to 2, B can never be written before A and then be overwritten
    // by it.
    while (!pending_.empty()) {
        int rc = WriteBatch(pending_.front());
        if (rc != SQLITE_OK) {
            // Kept in order for the next attempt; each kind of trouble is logged once.
            const bool busy = IsBusy(rc);
            if (busy ? !busyLogged_ : !failed_) {
                Log::Error("Settings store " + file_.string() + ": could not save (" + Describe(db_, rc) +
                           "); will try again");
            }
            (busy ? busyLogged_ : failed_) = true;
            return;
        }
        pending_.pop_front();
    }
    // Reached only with an empty queue. Resetting both flags lets the next trouble be logged
    // again.
    if (failed_ || busyLogged_) Log::Info("Settings store " + file_.string() + ": every change is saved again");
    failed_ = false;
    busyLogged_ = false;
}

// Writes one batch as one transaction. On any error the batch stays whole in the queue, so nothing
// of it may remain on disk, or a repeated Add would count twice.
int SqlitePrefsStore::WriteBatch(const std::vector<Change>& batch) {
    int rc = StepOnce(statements_->begin);
    if (rc != SQLITE_OK) return rc;
    for (const Change& change : batch) {
        rc = Apply(change);
        if (rc != SQLITE_OK) {
            // `rc` keeps the error that stopped the batch; the result of the rollback is not used,
            // since SQLite may already have rolled back by itself.
            StepOnce(statements_->rollback);
            return rc;
        }
    }
    rc = StepOnce(statements_->commit);
    // A failed commit may leave the transaction open, which autocommit 0 shows. It has to be
    // ended, because the next BEGIN would fail inside it.
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db_) == 0) StepOnce(statements_->rollback);
    return rc;
}

// Parameter positions must match ?1 to ?4 in the texts prepared by TryOpen. SetInt and SetText
// share one statement, and the bind call alone decides whether an integer or text is stored.
int SqlitePrefsStore::Apply(const Change& change) {
    sqlite3_stmt* s = nullptr;
    switch (change.kind) {
        case Change::Kind::SetInt:
            s = statements_->upsert;
            BindText(s, 1, change.key);
            sqlite3_bind_int(s, 2, change.number);
            break;
        case Change::Kind::SetText:
            s = statements_->upsert;
            BindText(s, 1, change.key);
            BindText(s, 2, change.text);
            break;
        case Change::Kind::Add:
            s = statements_->add;
            BindText(s, 1, change.key);
            sqlite3_bind_int(s, 2, change.number);
            sqlite3_bind_int(s, 3, change.low);
            sqlite3_bind_int(s, 4, change.high);
            break;
        case Change::Kind::Delete:
            s = statements_->remove;
            BindText(s, 1, change.key);
            break;
        case Change::Kind::DeleteAll:
            s = statements_->removeAll;
            break;
    }
    return StepOnce(s);
}

}  // namespace engine
