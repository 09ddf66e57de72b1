/*
 * Forwards each static settings call to one process-wide store, which starts as an in-memory one
 * and can be swapped through Use. Typed reads turn the store's found-or-not answer into a value or
 * a default. Install the real store before the first writes, because nothing is copied from the
 * old store to the new one.
 */
#include "engine/storage/Prefs.h"

#include <algorithm>

#include "engine/storage/MemoryPrefsStore.h"

namespace engine {
namespace {
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}
}  // namespace

int32_t PrefsStore::AddInt(std::string_view key, int32_t delta, int32_t low, int32_t high) {
    int32_t current = 0;
    if (!GetInt(key, current)) current = 0;
    // Summing in 64 bits keeps the addition from overflowing before the clamp: 2147483647 + 1
    // becomes 2147483648, then `high`. Needs low <= high.
    const int64_t sum = std::clamp<int64_t>(int64_t{current} + delta, low, high);
    SetInt(key, static_cast<int32_t>(sum));
    return static_cast<int32_t>(sum);
}

void Prefs::Use(std::unique_ptr<PrefsStore> store) {
    // Null installs a fresh in-memory store, so Store() can always dereference. The replaced store
    // is destroyed here.
    Current() = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
}

PrefsStore& Prefs::Store() { return *Current(); }

bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }

int32_t Prefs::GetInt(std::string_view key) { return GetInt(key, 0); }

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    int32_t value = 0;
    return Store().GetInt(key, value) ? value : defaultValue;
}

void Prefs::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

int32_t Prefs::AddInt(std::string_view key, int32_t delta, int32_t low, int32_t high) {
    return Store().AddInt(key, delta, low, high);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value;
    return Store().GetString(key, value) ? value : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }

void Prefs::Atomically(const std::function<void()>& writes) {
    // This reference spans the whole batch, so `writes` must not call Use.
    PrefsStore& store = Store();
    store.BeginBatch();
    writes();
    store.CommitBatch();
}

}  // namespace engine
