#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace hexpop {

// The analytics events not yet acknowledged by the endpoint, in an SQLite file beside
// the profile. Each Append is one committed transaction, so an event whose LogEvent
// returned survives a crash or a kill of the game. The file keeps at most `capacity` events; past
// that the oldest are dropped (logged once per run).
//
// One object per thread: the game appends on the main thread, the sender reads and
// removes on its own connection to the same file.
class AnalyticsOutbox {
public:
    static constexpr const char* kFileName = "analytics.sqlite";
    static constexpr size_t kCapacity = 5000;

    struct Entry {
        int64_t id = 0;
        std::string body;  // one JSON object
    };

    // Opens or creates the outbox. With `replaceBadFile`, a file that is not a sound
    // outbox is moved aside as "<name>.corrupt-<n>" and a fresh one is made. Returns
    // nullptr (with a logged reason) when no outbox can be used at that path.
    static std::unique_ptr<AnalyticsOutbox> Open(const std::filesystem::path& file, bool replaceBadFile,
                                                 size_t capacity = kCapacity);
    ~AnalyticsOutbox();
    AnalyticsOutbox(const AnalyticsOutbox&) = delete;
    AnalyticsOutbox& operator=(const AnalyticsOutbox&) = delete;

    // Stores one event; false (logged) when it could not be written.
    bool Append(std::string_view body);
    // The oldest `count` events, oldest first.
    std::vector<Entry> Oldest(size_t count) const;
    // Removes the events with these ids.
    bool Remove(const std::vector<int64_t>& ids);
    bool RemoveAll();
    size_t Count() const;

private:
    AnalyticsOutbox(sqlite3* db, size_t capacity) : db_(db), capacity_(capacity) {}
    void DropOldestOverCapacity();

    sqlite3* db_ = nullptr;
    size_t capacity_ = kCapacity;
    bool droppedLogged_ = false;
};

}  // namespace hexpop
