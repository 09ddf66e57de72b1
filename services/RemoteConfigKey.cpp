/*
 * Reaches a game field through the typed pointer in a key's variant: Current copies the field's
 * value out, and Set leaves the field untouched when the value holds a different type.
 */
#include "services/RemoteConfigKey.h"

namespace hexpop {

RemoteValue RemoteConfigKey::Current() const {
    return std::visit([](auto* target) { return RemoteValue(*target); }, field);
}

void RemoteConfigKey::Set(const RemoteValue& value) const {
    std::visit(
        [&value](auto* target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if (const T* typed = std::get_if<T>(&value)) *target = *typed;
        },
        field);
}

}  // namespace hexpop
