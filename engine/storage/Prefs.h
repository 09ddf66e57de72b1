#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Where Prefs keeps its values. Every write is durable when the call returns.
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
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace engine
