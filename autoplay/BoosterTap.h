#pragma once
#include <optional>

#include "engine/core/Vector.h"

namespace hexpop {
class GunController;
}

namespace autoplay {

// Where a finger taps to use the charged booster: on the helper character that carries
// it (the launcher's booster trigger). None while no helper can be tapped.
class BoosterTap {
public:
    BoosterTap() = delete;
    static std::optional<engine::Vector2> Point(const hexpop::GunController& gun);
    // A booster is charged and its helper takes a tap now.
    static bool Usable();
    // A booster is charged but its helper is still busy (showing the ball).
    static bool Charging();
};

}  // namespace autoplay
