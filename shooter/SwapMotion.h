#pragma once
#include "engine/core/Vector.h"

namespace hexpop {

// The quarter-second turn of the two waiting bubbles on a circle around the launcher's
// centre: the loaded bubble goes from the top (0) to the preview's place (-230 degrees)
// while the preview goes from -230 degrees round to the top (-360). Used by the swap and
// by the preview travelling into the launcher.
struct SwapMotion {
    static constexpr float kRadius = 0.9f;
    static constexpr float kLoadedRate = 16.05703f;   // radians per second
    static constexpr float kWaitingRate = 9.075712f;  // radians per second
    static constexpr float kEndDegrees = -230.0f;

    float loadedAngle = 0.0f;                                      // radians
    float waitingAngle = kEndDegrees * engine::math::kDeg2Rad;     // radians

    void Advance(float dt) {
        loadedAngle -= kLoadedRate * dt;
        waitingAngle -= kWaitingRate * dt;
    }
    bool Done() const { return loadedAngle * engine::math::kRad2Deg <= kEndDegrees; }

    static engine::Vector2 OnCircle(engine::Vector2 centre, float angle);
};

}  // namespace hexpop
