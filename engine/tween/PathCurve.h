#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// A path through waypoints, walked by length so that equal progress covers equal
// distance. Linear paths are polylines; Catmull-Rom paths are smooth curves through
// every waypoint (the ends are extended by mirroring their neighbours), measured by
// `resolution` straight pieces per segment.
class PathCurve {
public:
    PathCurve() = default;
    PathCurve(std::vector<Vector3> waypoints, PathType type, int resolution);

    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    const std::vector<Vector3>& waypoints() const { return waypoints_; }

    // The point at a fraction (0..1, clamped) of the length; waypoints exactly.
    Vector3 Evaluate(float progress) const;
    // The highest waypoint index at or before that fraction of the length.
    int WaypointReached(float progress) const;

private:
    Vector3 SegmentPoint(int segment, float u) const;

    std::vector<Vector3> waypoints_;
    PathType type_ = PathType::Linear;
    int resolution_ = 1;
    // Distance from the start at every piece boundary: segments x resolution + 1 entries.
    std::vector<float> lengths_;
};

}  // namespace engine
