#include "engine/storage/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

struct SqlitePrefsStore::Statements {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    ~Statements() {
        for (sqlite3_stmt* s : {select, upsert, remove, removeAll}) sqlite3_finalize(s);
    }
};

namespace {

// The value column has no declared type, so SQLite keeps exactly what was bound:
// an INTEGER for SetInt, TEXT for SetString. One row per key makes the two replace each other.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

enum class Outcome { Ok, BadFile, Failed };

struct Attempt {
    Outcome outcome = Outcome::Failed;
    sqlite3* db = nullptr;
    std::unique_ptr<SqlitePrefsStore::Statements> statements;
    std::string detail;
};

// Errors that say the file itself is not a sound database, as opposed to the
// folder being unwritable or the disk being full.
bool MeansBadFile(int code) {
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
    if (rc == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        problem = text ? text : "";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

// A database of ours has no "prefs" yet, or the table with exactly our two columns.
// problem stays empty when the schema is fine.
int CheckSchema(sqlite3* db, std::string& problem) {
    problem.clear();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    bool exists = rc == SQLITE_ROW;
    std::string type = exists ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    if (!exists) return SQLITE_OK;
    if (type != "table") {
        problem = "'prefs' is a " + type + ", not a table";
        return SQLITE_OK;
    }

    rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    std::string columns;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!columns.empty()) columns += ",";
        columns += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return rc;
    if (columns != "key,value") problem = "table 'prefs' has columns (" + columns + "), not (key,value)";
    return SQLITE_OK;
}

Attempt TryOpen(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    if (sqlite3_db_readonly(db, "main") == 1) return Fail(db, SQLITE_READONLY, "open");

    // Everything is checked before anything is written, so a file that turns out to be bad
    // is moved aside with exactly the bytes it had. The first read of the header fails for
    // a file that is not a database at all.
    std::string problem;
    rc = CheckIntegrity(db, problem);
    if (rc != SQLITE_OK) return Fail(db, rc, "integrity check");
    if (problem != "ok") {
        sqlite3_close(db);
        return {Outcome::BadFile, nullptr, nullptr, "integrity check: " + problem};
    }
    rc = CheckSchema(db, problem);
    if (rc != SQLITE_OK) return Fail(db, rc, "schema check");
    if (!problem.empty()) {
        sqlite3_close(db);
        return {Outcome::BadFile, nullptr, nullptr, problem};
    }

    rc = Exec(db, "PRAGMA journal_mode=WAL");
    if (rc != SQLITE_OK) return Fail(db, rc, "journal mode");
    rc = Exec(db, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return Fail(db, rc, "synchronous");
    rc = Exec(db, kSchema);
    if (rc != SQLITE_OK) return Fail(db, rc, "create table");

    auto statements = std::make_unique<SqlitePrefsStore::Statements>();
    struct Sql {
        sqlite3_stmt** target;
        const char* text;
    };
    const Sql sql[] = {
        {&statements->select, "SELECT value FROM prefs WHERE key = ?1"},
        {&statements->upsert, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        {&statements->remove, "DELETE FROM prefs WHERE key = ?1"},
        {&statements->removeAll, "DELETE FROM prefs"},
    };
    for (const Sql& s : sql) {
        rc = sqlite3_prepare_v3(db, s.text, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr);
        if (rc != SQLITE_OK) {
            statements.reset();  // statements go before their connection
            return Fail(db, rc, "prepare");
        }
    }
    return {Outcome::Ok, db, std::move(statements), {}};
}

// "prefs.sqlite" -> "prefs.sqlite.corrupt-<n>" with the first n not taken; SQLite's
// companion files go along under the matching names, so the set stays openable.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path target = file;
        target += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        std::filesystem::rename(file, target, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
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

class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text64(statement, 1, TextOf(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::filesystem::path& file) {
    std::error_code ec;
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

    return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(file, attempt.db, std::move(attempt.statements)));
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file, sqlite3* db, std::unique_ptr<Statements> statements)
    : file_(std::move(file)), db_(db), statements_(std::move(statements)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    statements_.reset();  // statements must go before the connection
    sqlite3_close(db_);
}

bool SqlitePrefsStore::Write(sqlite3_stmt* statement, std::string_view what, std::string_view key) const {
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return true;
    std::string subject = std::string(what);
    if (!key.empty()) subject += " '" + std::string(key) + "'";
    Log::Error("Settings store " + file_.string() + ": could not " + subject + " (" + Describe(db_, rc) + ")");
    return false;
}

bool SqlitePrefsStore::HasKey(std::string_view key) const {
    sqlite3_stmt* s = statements_->select;
    ResetOnExit reset(s);
    BindKey(s, key);
    return sqlite3_step(s) == SQLITE_ROW;
}

bool SqlitePrefsStore::GetInt(std::string_view key, int32_t& out) const {
    sqlite3_stmt* s = statements_->select;
    ResetOnExit reset(s);
    BindKey(s, key);
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_INTEGER) return false;
    sqlite3_int64 value = sqlite3_column_int64(s, 0);
    // Only SetInt writes integers, so a wider one was put there by hand; don't truncate it.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        Log::Warning("Settings store: value of '" + std::string(key) + "' is out of the 32-bit range; ignored");
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

bool SqlitePrefsStore::GetString(std::string_view key, std::string& out) const {
    sqlite3_stmt* s = statements_->select;
    ResetOnExit reset(s);
    BindKey(s, key);
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_TEXT) return false;
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    out.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    return true;
}

void SqlitePrefsStore::SetInt(std::string_view key, int32_t value) {
    sqlite3_stmt* s = statements_->upsert;
    ResetOnExit reset(s);
    BindKey(s, key);
    sqlite3_bind_int(s, 2, value);
    Write(s, "save", key);
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* s = statements_->upsert;
    ResetOnExit reset(s);
    BindKey(s, key);
    sqlite3_bind_text64(s, 2, TextOf(value), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    Write(s, "save", key);
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* s = statements_->remove;
    ResetOnExit reset(s);
    BindKey(s, key);
    Write(s, "delete", key);
}

void SqlitePrefsStore::DeleteAll() {
    sqlite3_stmt* s = statements_->removeAll;
    ResetOnExit reset(s);
    Write(s, "delete all keys", "");
}

}  // namespace engine
