/*
 * Keeps preferences in a map whose values hold either an integer or a string, with nothing written
 * to disk here. A key has one value of one type at a time, so setting it again with the other type
 * replaces the first.
 */
#include "engine/storage/MemoryPrefsStore.h"

namespace engine {

bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool MemoryPrefsStore::GetInt(std::string_view key, int32_t& out) const {
    auto it = values_.find(key);
    // A value of the other type counts as missing and leaves out unchanged, even though HasKey
    // reports true.
    if (it == values_.end() || !std::holds_alternative<int32_t>(it->second)) return false;
    out = std::get<int32_t>(it->second);
    return true;
}

bool MemoryPrefsStore::GetString(std::string_view key, std::string& out) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return false;
    out = std::get<std::string>(it->second);
    return true;
}

void MemoryPrefsStore::SetInt(std::string_view key, int32_t value) { values_.insert_or_assign(std::string(key), value); }

void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key does nothing.
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

}  // namespace engine
