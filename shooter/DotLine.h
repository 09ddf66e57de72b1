#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace hexpop {

// Geometry of the aiming dots: the path handed to them and where a dot at a given
// distance from the launcher sits. Positions are local to the launcher.
class DotLine {
public:
    DotLine() = delete;

    // dotPath[0] is the launcher's world position; the others are the path's points after
    // the launch point, relative to it. A two-point path (no bounce) repeats its end so
    // the line always has two segments.
    static void MakeDotPath(const std::vector<engine::Vector2>& path, engine::Vector2 gunPos,
                            std::vector<engine::Vector2>& dotPath);

    // The polyline the dots run along: the launcher (local zero), then dotPath[1..]. A normal
    // bubble shows only the first two segments (up to the segment after the first bounce);
    // a booster bubble shows every segment.
    static void Polyline(const std::vector<engine::Vector2>& dotPath, bool fullLine, std::vector<engine::Vector2>& out);

    static float Length(const std::vector<engine::Vector2>& polyline);

    // The point at `distance` along the polyline: in the first segment whose cumulative
    // length exceeds it; past the end it carries on along the last segment.
    static engine::Vector2 PointAt(const std::vector<engine::Vector2>& polyline, float distance);
};

}  // namespace hexpop
