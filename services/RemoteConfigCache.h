#pragma once
#include <optional>

#include "services/RemoteConfigDocument.h"
#include "services/RemoteConfigKey.h"

namespace hexpop {

// The remote values kept in the progress store under each key's own name: booleans as
// the text "true"/"false", integers as store integers, strings as strings. A stored
// value that does not read back as its key's type and range counts as absent.
class RemoteConfigCache {
public:
    RemoteConfigCache() = delete;

    static std::optional<RemoteValue> Read(const RemoteConfigKey& key);
    // Every key's default as handed to the remote service: the cached value when the key
    // reads from the store and one is there, else the key's registered default.
    static RemoteValues RegisteredDefaults();
    // Writes the values now in force of every cached key, all or none.
    static void WriteCurrentValues();
};

}  // namespace hexpop
