#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Where Prefs keeps its values.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool GetInt(std::string_view key, int32_t& out) const = 0;
    virtual bool GetString(std::string_view key, std::string& out) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Adds `delta` to the int under `key` (absent or not an int counts as 0), saturating
    // within [low, high], and returns the new value. A store shared with others does this
    // in one step so no concurrent change is lost.
    virtual int32_t AddInt(std::string_view key, int32_t delta, int32_t low, int32_t high);

    // The writes between BeginBatch and CommitBatch reach the disk together or not at all.
    // Batches nest; only the outermost commit writes.
    virtual void BeginBatch() {}
    virtual void CommitBatch() {}

    // Whether values outlive the process at all (false for the in-memory store).
    virtual bool Persistent() const { return false; }
    // Whether every write so far is on disk. False while writes wait for a busy database
    // or after a write failed; a later successful retry makes it true again.
    virtual bool AllSaved() const { return true; }
    // Tries the writes that are still waiting, waiting at most `waitMs` for the database.
    virtual void RetryPending(int waitMs) { (void)waitMs; }
    // True when this run made the store (there was no profile before).
    virtual bool Created() const { return false; }
};

// The game's key-value settings store: a static facade over one PrefsStore.
// Until a store is installed, an in-memory one is used.
class Prefs {
public:
    static void Use(std::unique_ptr<PrefsStore> store);
    static PrefsStore& Store();

    static bool HasKey(std::string_view key);
    static int32_t GetInt(std::string_view key);  // 0 when absent
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static void SetInt(std::string_view key, int32_t value);
    static int32_t AddInt(std::string_view key, int32_t delta,
                          int32_t low = std::numeric_limits<int32_t>::min(),
                          int32_t high = std::numeric_limits<int32_t>::max());
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Runs `writes` as one batch: all of them are saved, or none.
    static void Atomically(const std::function<void()>& writes);
};

}  // namespace engine
