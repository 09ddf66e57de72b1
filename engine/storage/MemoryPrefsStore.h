#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/storage/Prefs.h"

namespace engine {

// In-memory store for tests and for runs that must not touch the disk.
// An int and a string under one key replace each other, as in the file store.
class MemoryPrefsStore final : public PrefsStore {
public:
    bool HasKey(std::string_view key) const override;
    bool GetInt(std::string_view key, int32_t& out) const override;
    bool GetString(std::string_view key, std::string& out) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    std::map<std::string, std::variant<int32_t, std::string>, std::less<>> values_;
};

}  // namespace engine
