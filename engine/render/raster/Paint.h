#pragma once
#include <functional>

#include "engine/core/Vector.h"
#include "engine/render/raster/Gradient.h"

namespace engine::raster {

// What colour a filled shape takes at each point (pixel coordinates).
class Paint {
public:
    using Function = std::function<Color(Vector2)>;

    static Paint Solid(Color color);
    // Ramp along the line from `from` (t = 0) to `to` (t = 1).
    static Paint Linear(Vector2 from, Vector2 to, Gradient gradient);
    // Ramp by distance from `centre`: t = 0 at the centre, 1 at `radius`.
    static Paint Radial(Vector2 centre, float radius, Gradient gradient);
    // Elliptical ramp with separate radii on x and y.
    static Paint Radial(Vector2 centre, Vector2 radii, Gradient gradient);
    static Paint Custom(Function function);

    Color At(Vector2 p) const { return function_(p); }

private:
    explicit Paint(Function function) : function_(std::move(function)) {}
    Function function_;
};

}  // namespace engine::raster
