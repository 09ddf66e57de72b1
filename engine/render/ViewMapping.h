#pragma once
#include "engine/core/Vector.h"

namespace engine {

// World units -> screen pixels (y up) for one camera; the identity for screen overlays.
struct ViewMapping {
    Vector2 worldCenter{};
    Vector2 pixelsPerUnit{1, 1};
    Vector2 screenCenter{};

    static constexpr ViewMapping Identity() { return {}; }
    constexpr Vector2 ToScreen(Vector2 world) const {
        return {screenCenter.x + (world.x - worldCenter.x) * pixelsPerUnit.x,
                screenCenter.y + (world.y - worldCenter.y) * pixelsPerUnit.y};
    }
    constexpr Vector2 ToWorld(Vector2 screen) const {
        return {worldCenter.x + (screen.x - screenCenter.x) / pixelsPerUnit.x,
                worldCenter.y + (screen.y - screenCenter.y) / pixelsPerUnit.y};
    }
};

}  // namespace engine
