/*
 * Keeps remote values between runs in the progress store. RegisteredDefaults reads them back,
 * checked against each key's type and limits, and WriteCurrentValues saves the fields now in force
 * for cached keys. Both walk the shared key table and use Read, so a stored value that fails its
 * check is replaced by the registered default on reading and rewritten on saving.
 */
#include "services/RemoteConfigCache.h"

#include "engine/storage/Prefs.h"
#include "services/RemoteConfigKeys.h"

namespace hexpop {

std::optional<RemoteValue> RemoteConfigCache::Read(const RemoteConfigKey& key) {
    engine::PrefsStore& store = engine::Prefs::Store();
    if (key.IsInt()) {
        int32_t number = 0;
        if (!store.GetInt(key.name, number) || number < key.minimum || number > key.maximum) return std::nullopt;
        return static_cast<int>(number);
    }
    std::string text;
    if (!store.GetString(key.name, text)) return std::nullopt;
    if (key.IsBool()) {
        if (text == "true") return true;
        if (text == "false") return false;
        return std::nullopt;
    }
    if (text.size() > key.maxLength) return std::nullopt;
    return text;
}

RemoteValues RemoteConfigCache::RegisteredDefaults() {
    RemoteValues defaults;
    for (const RemoteConfigKey& key : RemoteConfigKeys::All()) {
        std::optional<RemoteValue> cached = key.readFromStore ? Read(key) : std::nullopt;
        defaults.emplace(std::string(key.name), cached ? std::move(*cached) : key.registeredDefault);
    }
    return defaults;
}

void RemoteConfigCache::WriteCurrentValues() {
    std::vector<const RemoteConfigKey*> changed;
    for (const RemoteConfigKey& key : RemoteConfigKeys::All()) {
        // An empty optional never equals a value, so a key that is missing, or a bool stored as
        // "yes", counts as changed. The pointers kept here stay valid because the key table is a
        // static vector that is not altered after it is built.
        if (key.cached && Read(key) != key.Current()) changed.push_back(&key);
    }
    // Most fetches change nothing: then the store is not written at all.
    if (changed.empty()) return;
    engine::Prefs::Atomically([&changed] {
        for (const RemoteConfigKey* key : changed) {
            const RemoteValue value = key->Current();
            if (const bool* flag = std::get_if<bool>(&value)) {
                engine::Prefs::SetString(key->name, *flag ? "true" : "false");
            } else if (const int* number = std::get_if<int>(&value)) {
                engine::Prefs::SetInt(key->name, *number);
            } else {
                engine::Prefs::SetString(key->name, std::get<std::string>(value));
            }
        }
    });
}

}  // namespace hexpop
