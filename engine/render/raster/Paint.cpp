/*
 * Builds each paint as a closure from pixel position to colour. The ramps boil the position down
 * to one number t and leave out-of-range values to Gradient::Sample.
 */
#include "engine/render/raster/Paint.h"

#include <cmath>

namespace engine::raster {

Paint Paint::Solid(Color color) {
    return Paint([color](Vector2) { return color; });
}

Paint Paint::Linear(Vector2 from, Vector2 to, Gradient gradient) {
    Vector2 axis = to - from;
    float lengthSq = axis.SqrLength();
    return Paint([=, g = std::move(gradient)](Vector2 p) {
        // Projects p onto the axis: from (0,0) to (10,0), the point (5,3) gives 50/100 = 0.5.
        // Coincident ends would divide by zero, so t stays 0.
        float t = lengthSq > 0 ? Vector2::Dot(p - from, axis) / lengthSq : 0.0f;
        return g.Sample(t);
    });
}

Paint Paint::Radial(Vector2 centre, float radius, Gradient gradient) {
    return Radial(centre, Vector2{radius, radius}, std::move(gradient));
}

Paint Paint::Radial(Vector2 centre, Vector2 radii, Gradient gradient) {
    return Paint([=, g = std::move(gradient)](Vector2 p) {
        float dx = radii.x > 0 ? (p.x - centre.x) / radii.x : 0.0f;
        float dy = radii.y > 0 ? (p.y - centre.y) / radii.y : 0.0f;
        return g.Sample(std::sqrt(dx * dx + dy * dy));
    });
}

Paint Paint::Custom(Function function) { return Paint(std::move(function)); }

}  // namespace engine::raster
