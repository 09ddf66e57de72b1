/*
 * Keeps analytics events in an SQLite table that works as a queue: Append adds at the end, Oldest
 * reads from the front and Remove deletes by id what the reader has finished with. Open prepares
 * the file and can replace a damaged one with a fresh one. Changes of more than one step run in a
 * transaction, so they happen completely or not at all. Database failures are reported as false,
 * null, an empty list or 0, not thrown.
 */
#include "services/AnalyticsOutbox.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/Log.h"

namespace hexpop {
namespace {

// Long enough for the other connection's short transactions, short enough never to
// hold a frame for long.
constexpr int kBusyWaitMs = 1000;

// AUTOINCREMENT keeps ids from being reused, even once the table is empty: after events 1 to 3 are
// deleted the next is 4, not 1. An id read earlier therefore cannot delete a newer event, and
// ordering by id is ordering by arrival.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL)";

// Extended codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
// SQLITE_CORRUPT. Other errors, such as a locked file or a full disk, do not count, so a sound
// file is not moved aside for them.
bool MeansBadFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// "ok" from the quick check, or the SQLite code that says why not.
int QuickCheck(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // A sound database gives a single row saying "ok"; otherwise the rows describe the damage.
        // Missing text counts as damage too.
        rc = text && std::string_view(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The connection ready for use, or the SQLite code that stopped it (the connection closed).
int TryOpen(const std::filesystem::path& file, sqlite3*& out) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db, kBusyWaitMs);
    if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA journal_mode=WAL");
    // In WAL mode NORMAL keeps every committed event through a crash or kill of the game
    // (the write is in the system's hands once COMMIT returns); only a power cut can take
    // the last few. FULL would add a disk sync, milliseconds, to every event on the main thread.
    if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA synchronous=NORMAL");
    if (rc == SQLITE_OK) rc = QuickCheck(db);
    if (rc == SQLITE_OK) rc = Exec(db, kSchema);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so it has to be closed here
        // as well. Closing also comes before MoveAside renames the file.
        sqlite3_close(db);
        return rc;
    }
    out = db;
    return SQLITE_OK;
}

// Moves a bad file aside instead of deleting it, so it can still be looked at.
bool MoveAside(const std::filesystem::path& file) {
    std::error_code ec;
    // Takes the first free name: "events.db" becomes "events.db.corrupt-1", or "-2" if that
    // exists, up to 999. Earlier bad files are kept, and if no name is free or the rename fails
    // the result is false.
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path target = file;
        target += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(file, target, ec);
        if (ec) return false;
        // These belong to the old database. Left in place, they would be taken for the log and
        // index of the new file created under the same name.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            std::filesystem::remove(side, ec);
        }
        engine::Log::Warning("Analytics outbox " + file.string() + " was not readable; moved aside as " +
                             target.string());
        return true;
    }
    return false;
}

// Owns one prepared statement and finalizes it on every way out of a function. Check Ok before
// use: when preparing fails the pointer is null, which finalizing accepts. Copying is off because
// two owners would finalize the same statement twice.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return rc_ == SQLITE_OK; }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    int rc_ = SQLITE_OK;
};

}  // namespace

std::unique_ptr<AnalyticsOutbox> AnalyticsOutbox::Open(const std::filesystem::path& file, bool replaceBadFile,
                                                       size_t capacity) {
    sqlite3* db = nullptr;
    int rc = TryOpen(file, db);
    // One retry, on the empty file that TryOpen now creates. If the file could not be moved, rc
    // still holds the first error for the warning below.
    if (rc != SQLITE_OK && MeansBadFile(rc) && replaceBadFile && MoveAside(file)) rc = TryOpen(file, db);
    if (rc != SQLITE_OK) {
        engine::Log::Warning("Analytics outbox " + file.string() + " cannot be used (" + sqlite3_errstr(rc) +
                             "); events are not kept");
        return nullptr;
    }
    return std::unique_ptr<AnalyticsOutbox>(new AnalyticsOutbox(db, capacity));
}

AnalyticsOutbox::~AnalyticsOutbox() { sqlite3_close(db_); }

bool AnalyticsOutbox::Append(std::string_view body) {
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here, for up
    // to kBusyWaitMs, and not halfway through the insert.
    if (Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
        engine::Log::Warning(std::string("Analytics outbox: event not stored: ") + sqlite3_errmsg(db_));
        return false;
    }
    Statement insert(db_, "INSERT INTO events (body) VALUES (?)");
    bool ok = insert.Ok() &&
              sqlite3_bind_text(insert.get(), 1, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT) ==
                  SQLITE_OK &&
              sqlite3_step(insert.get()) == SQLITE_DONE;
    // Inside the same transaction, so a rollback restores the dropped events too. A failure to
    // drop does not stop the new event from being committed.
    if (ok) DropOldestOverCapacity();
    if (ok && Exec(db_, "COMMIT") == SQLITE_OK) return true;
    // The message is read before ROLLBACK, which would replace it with its own result.
    engine::Log::Warning(std::string("Analytics outbox: event not stored: ") + sqlite3_errmsg(db_));
    Exec(db_, "ROLLBACK");
    return false;
}

// Runs after the insert, so the new event is counted. With a capacity of 3 and 4 stored, the one
// with the lowest id goes; if the file held 10, 7 go at once.
void AnalyticsOutbox::DropOldestOverCapacity() {
    const size_t count = Count();
    if (count <= capacity_) return;
    Statement drop(db_, "DELETE FROM events WHERE id IN (SELECT id FROM events ORDER BY id LIMIT ?)");
    if (!drop.Ok()) return;
    sqlite3_bind_int64(drop.get(), 1, static_cast<sqlite3_int64>(count - capacity_));
    if (sqlite3_step(drop.get()) != SQLITE_DONE) return;
    // Once full, the outbox may drop an event at each Append, so the warning is given once per
    // object.
    if (!droppedLogged_) {
        droppedLogged_ = true;
        engine::Log::Warning("Analytics outbox is full (" + std::to_string(capacity_) +
                             " events): the oldest events are dropped");
    }
}

// Returns at most `count` events, lowest id first, and leaves them in the table until Remove is
// called. An empty list can mean no events or a failed query.
std::vector<AnalyticsOutbox::Entry> AnalyticsOutbox::Oldest(size_t count) const {
    std::vector<Entry> entries;
    Statement select(db_, "SELECT id, body FROM events ORDER BY id LIMIT ?");
    if (!select.Ok()) return entries;
    sqlite3_bind_int64(select.get(), 1, static_cast<sqlite3_int64>(count));
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        entries.push_back({sqlite3_column_int64(select.get(), 0), text ? text : ""});
    }
    return entries;
}

// Deletes all the ids or, on an error, none. An id that is already gone is no error, since
// deleting no rows still ends in SQLITE_DONE.
bool AnalyticsOutbox::Remove(const std::vector<int64_t>& ids) {
    if (ids.empty()) return true;
    if (Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
    Statement remove(db_, "DELETE FROM events WHERE id = ?");
    bool ok = remove.Ok();
    for (size_t i = 0; ok && i < ids.size(); ++i) {
        sqlite3_bind_int64(remove.get(), 1, ids[i]);
        ok = sqlite3_step(remove.get()) == SQLITE_DONE;
        // Needed before the next id can be bound; SQLite refuses to bind to a statement that has
        // been stepped and not reset.
        sqlite3_reset(remove.get());
    }
    if (ok && Exec(db_, "COMMIT") == SQLITE_OK) return true;
    Exec(db_, "ROLLBACK");
    return false;
}

// A single statement is its own transaction, so no BEGIN is needed. Ids carry on from where they
// were.
bool AnalyticsOutbox::RemoveAll() { return Exec(db_, "DELETE FROM events") == SQLITE_OK; }

// A failed query also gives 0, so DropOldestOverCapacity then drops nothing.
size_t AnalyticsOutbox::Count() const {
    Statement count(db_, "SELECT count(*) FROM events");
    if (!count.Ok() || sqlite3_step(count.get()) != SQLITE_ROW) return 0;
    return static_cast<size_t>(sqlite3_column_int64(count.get(), 0));
}

}  // namespace hexpop
