#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine {

// A transform's local-to-world map in the xy plane: world = origin + x * axisX + y * axisY.
// Built from three points, so parent rotations and scales compose exactly.
struct Affine2D {
    Vector2 origin{};
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};

    static Affine2D Of(const Transform& t) {
        Vector2 o = t.TransformPoint({0, 0, 0}).xy();
        return {o, t.TransformPoint({1, 0, 0}).xy() - o, t.TransformPoint({0, 1, 0}).xy() - o};
    }
    Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
};

}  // namespace engine
