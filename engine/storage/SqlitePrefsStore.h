#pragma once
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The settings store on disk: one SQLite table of key -> int or text.
//
// Every value is read once at open and then served from memory, so reads never touch
// the disk. Each write (or batch) is one transaction, synced (WAL, synchronous=FULL)
// before the call returns. When another process holds the database, a write waits only
// a few milliseconds and then stays queued, in order, to be retried by the next write,
// by RetryPending and at close; the value is visible to reads at once either way.
// Use from the main thread only.
class SqlitePrefsStore final : public PrefsStore {
public:
    // How long a write may wait for a database another process holds.
    static constexpr int kWriteWaitMs = 3;
    // How long opening and closing may wait.
    static constexpr int kOpenWaitMs = 5000;

    // Opens or creates the store. A file that is not a sound database, or whose table is
    // not the one this store writes, is moved aside as "<name>.corrupt-<n>" (never
    // deleted) and a fresh store takes its place. Returns nullptr only when no store can
    // be made at that path (e.g. the folder cannot be written); the file is then left alone.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& file);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool HasKey(std::string_view key) const override;
    // A value of the other type (or an integer wider than 32 bits) reads as absent; it is
    // logged once and kept until the game writes that key.
    bool GetInt(std::string_view key, int32_t& out) const override;
    bool GetString(std::string_view key, std::string& out) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    int32_t AddInt(std::string_view key, int32_t delta, int32_t low, int32_t high) override;

    void BeginBatch() override;
    void CommitBatch() override;

    bool Persistent() const override { return true; }
    bool AllSaved() const override { return pending_.empty() && !failed_; }
    void RetryPending(int waitMs) override;
    bool Created() const override { return created_; }

    const std::filesystem::path& File() const { return file_; }

    struct Statements;  // the prepared statements, reused for every call

    // One change as it goes to the database.
    struct Change {
        enum class Kind { SetInt, SetText, Add, Delete, DeleteAll };
        Kind kind = Kind::SetInt;
        std::string key;
        int32_t number = 0;  // the int, or the delta
        int32_t low = 0, high = 0;
        std::string text;
    };

    // A value as read from the table.
    struct Value {
        enum class Kind { Int, Text, Other };
        Kind kind = Kind::Int;
        int32_t number = 0;
        std::string text;  // the text, or what the unusable value is
    };

private:
    SqlitePrefsStore(std::filesystem::path file, sqlite3* db, std::unique_ptr<Statements> statements,
                     std::map<std::string, Value, std::less<>> values, bool created);

    void Submit(Change change);
    // Writes the queued batches in order until one cannot be written now.
    void Flush();
    // 0 when written; otherwise the SQLite code that stopped it.
    int WriteBatch(const std::vector<Change>& batch);
    int Apply(const Change& change);
    void WarnOnce(std::string_view key, const Value& value, const char* wanted) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    std::map<std::string, Value, std::less<>> values_;
    bool created_ = false;

    int batchDepth_ = 0;
    std::vector<Change> open_;                  // the batch being collected
    std::deque<std::vector<Change>> pending_;  // batches not yet on disk, oldest first
    bool failed_ = false;                      // the last attempt failed for a reason other than "busy"
    bool busyLogged_ = false;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
