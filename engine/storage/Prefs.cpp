#include "engine/storage/Prefs.h"

#include "engine/storage/MemoryPrefsStore.h"

namespace engine {
namespace {
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}
}  // namespace

void Prefs::Use(std::unique_ptr<PrefsStore> store) {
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

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value;
    return Store().GetString(key, value) ? value : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }

}  // namespace engine
