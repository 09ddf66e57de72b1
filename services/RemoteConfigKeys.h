#pragma once
#include <string_view>
#include <vector>

#include "services/RemoteConfigKey.h"

namespace hexpop {

// Every remote tuning key of the game, in one table.
class RemoteConfigKeys {
public:
    RemoteConfigKeys() = delete;

    static const std::vector<RemoteConfigKey>& All();
    static const RemoteConfigKey* Find(std::string_view name);
    // Puts every "_value" field back to its built-in value.
    static void ResetToBuiltIn();
};

}  // namespace hexpop
