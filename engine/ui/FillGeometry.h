#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Rect.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The part of a rectangle a fill amount shows. Origins: Horizontal 0 left, 1 right;
// Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left (where the sweep
// starts, around the centre). The sweep is even over the picture, not over the angle of a
// stretched rectangle: half a fill is always half the picture.
class FillGeometry {
public:
    // The visible polygon, fan-shaped around its first point; empty when nothing shows.
    static std::vector<Vector2> Polygon(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount);
    static float Area(const std::vector<Vector2>& polygon);
};

}  // namespace engine
