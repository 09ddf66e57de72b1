/*
 * Walks a position along a PathCurve whose first waypoint is the value read at start. Startup
 * builds the curve, so it must run before Span or Apply uses it; Apply then sets the position and
 * reports the waypoints passed since the last call.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace engine {

PathTween::PathTween(const LifeWatch& owner, Getter getter, Setter setter, std::vector<Vector3> points, float duration,
                     PathType type, PathMode mode, int resolution)
    : Tween(owner, duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(points)),
      type_(type),
      mode_(mode),
      resolution_(resolution) {}

void PathTween::Startup() {
    const Vector3 start = getter_();
    std::vector<Vector3> waypoints;
    waypoints.reserve(points_.size() + 1);
    waypoints.push_back(start);
    for (Vector3 p : points_) {
        if (relative()) p += start;
        if (mode_ == PathMode::Side2D) p.z = start.z;
        waypoints.push_back(p);
    }
    curve_ = PathCurve(std::move(waypoints), type_, resolution_);
}

void PathTween::Apply(float progress, int loop) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    Vector3 position = curve_.Evaluate(p);
    // Each loop begins where the last one ended: a path from x = 2 to x = 5 is shifted by 6 in
    // loop 2.
    if (loopType() == LoopType::Incremental && loop > 0) {
        const auto& w = curve_.waypoints();
        position += (w.back() - w.front()) * static_cast<float>(loop);
    }
    setter_(position);

    // A new loop, or the -1 left by OnLoopRestart, clears the count so waypoint 0 is reported
    // again.
    if (loop != waypointLoop_) {
        waypointLoop_ = loop;
        lastWaypoint_ = -1;
    }
    const bool backwards = loopType() == LoopType::Yoyo && loop % 2 == 1;
    if (backwards) return;
    const int reached = curve_.WaypointReached(p);
    // A long frame can pass several points; they are reported in order until a callback ends the
    // tween.
    while (lastWaypoint_ < reached) {
        ++lastWaypoint_;
        if (!FireWaypoint(lastWaypoint_)) return;
    }
}

}  // namespace engine
