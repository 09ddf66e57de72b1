#pragma once
#include <filesystem>
#include <memory>

#include "engine/storage/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The settings store on disk: one SQLite table of key -> int or text.
// Every write is its own transaction, synced (WAL, synchronous=FULL) before the
// call returns, so a crash or a kill never loses an acknowledged value.
// Use from the main thread only.
class SqlitePrefsStore final : public PrefsStore {
public:
    // Opens or creates the store. A file that is not a sound database is moved aside
    // as "<name>.corrupt-<n>" (never deleted) and a fresh store takes its place.
    // Returns nullptr only when no store can be made at that path (e.g. the folder
    // cannot be written); the existing file is then left untouched.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& file);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool HasKey(std::string_view key) const override;
    bool GetInt(std::string_view key, int32_t& out) const override;
    bool GetString(std::string_view key, std::string& out) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const std::filesystem::path& File() const { return file_; }

    struct Statements;  // the prepared statements, reused for every call

private:
    SqlitePrefsStore(std::filesystem::path file, sqlite3* db, std::unique_ptr<Statements> statements);

    // Steps a bound write statement to completion; logs what failed.
    bool Write(sqlite3_stmt* statement, std::string_view what, std::string_view key) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
};

}  // namespace engine
