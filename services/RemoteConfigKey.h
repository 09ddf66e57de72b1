#pragma once
#include <string>
#include <string_view>
#include <variant>

namespace hexpop {

// A remote value as the game holds it.
using RemoteValue = std::variant<bool, int, std::string>;

// One remote tuning key: its type, where the game reads it, and how it is cached.
struct RemoteConfigKey {
    std::string_view name;
    std::variant<bool*, int*, std::string*> field;  // the FireBaseController "_value" field
    RemoteValue builtIn;            // in force until the first fetch of the run completes
    RemoteValue registeredDefault;  // used when a fetch does not deliver the key and nothing is cached
    bool cached = true;             // the value in force after a fetch is written to the store
    bool readFromStore = true;      // the stored value stands in for the registered default
    // Accepted range of an int key; anything outside is refused as absurd.
    int minimum = 0;
    int maximum = 0;
    // Longest accepted text of a string key.
    size_t maxLength = 0;

    bool IsBool() const { return std::holds_alternative<bool*>(field); }
    bool IsInt() const { return std::holds_alternative<int*>(field); }
    bool IsString() const { return std::holds_alternative<std::string*>(field); }

    RemoteValue Current() const;
    void Set(const RemoteValue& value) const;  // the value must be of the key's type
};

}  // namespace hexpop
