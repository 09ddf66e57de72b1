#pragma once

namespace engine {

// Surface response of a collider: how much it grips and how much it bounces.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    constexpr bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace engine
