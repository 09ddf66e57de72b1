#pragma once
#include "engine/core/Vector.h"

namespace hexpop {
class GunController;
}

namespace autoplay {

// Where a finger must be for the launcher to aim a given way. The launcher reads its aim
// from the finger's position relative to its own screen position, so any point on the
// ray would do; this picks one on the screen, out of the swap circle and below the strip
// that never aims.
class AimTouch {
public:
    explicit AimTouch(const hexpop::GunController& gun) : gun_(gun) {}

    // For a direction (unit vector on the screen, up is +y).
    engine::Vector2 For(engine::Vector2 direction) const;
    // For an aim in degrees (0 = right, 90 = straight up). Of the touch points next to
    // the ideal one, takes the one whose direction, as the launcher reads it, comes
    // closest to the aim: a recorded aim then comes back exactly.
    engine::Vector2 ForDegrees(double degrees) const;
    // Below the launcher, where a press and release swaps the two waiting bubbles.
    engine::Vector2 ForSwap() const;
    // The direction the launcher reads from a finger at `touch`.
    engine::Vector2 DirectionAt(engine::Vector2 touch) const;

    // The aim of a direction in degrees, 0 = right, 90 = straight up.
    static double Degrees(engine::Vector2 direction);

private:
    const hexpop::GunController& gun_;
};

}  // namespace autoplay
