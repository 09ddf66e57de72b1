/*
 * Turns waypoints into a curve that is walked by distance. The constructor adds up a table of
 * cumulative lengths, one entry per piece boundary. Evaluate searches that table to turn a
 * fraction of the length into a segment and a local parameter for SegmentPoint, and
 * WaypointReached reads the same table at whole segments. Both index it through resolution_, so
 * the table and resolution_ must stay in step.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace engine {

PathCurve::PathCurve(std::vector<Vector3> waypoints, PathType type, int resolution)
    : waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(type == PathType::Linear ? 1 : std::max(1, resolution)) {
    if (waypoints_.empty()) return;
    const int segments = static_cast<int>(waypoints_.size()) - 1;
    lengths_.reserve(static_cast<size_t>(segments * resolution_ + 1));
    lengths_.push_back(0);
    Vector3 previous = waypoints_.front();
    for (int s = 0; s < segments; ++s) {
        for (int piece = 1; piece <= resolution_; ++piece) {
            const Vector3 point = piece == resolution_ ? waypoints_[static_cast<size_t>(s + 1)]
                                                       : SegmentPoint(s, static_cast<float>(piece) / resolution_);
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, point));
            previous = point;
        }
    }
}

Vector3 PathCurve::SegmentPoint(int segment, float u) const {
    const auto& w = waypoints_;
    const size_t i = static_cast<size_t>(segment);
    const Vector3 p1 = w[i];
    const Vector3 p2 = w[i + 1];
    if (type_ == PathType::Linear) return p1 * (1 - u) + p2 * u;
    // An end segment lacks an outer neighbour, so one is made by extending it in a straight line:
    // p1 = 0 and p2 = 4 give p0 = -4.
    const Vector3 p0 = i > 0 ? w[i - 1] : p1 * 2 - p2;
    const Vector3 p3 = i + 2 < w.size() ? w[i + 2] : p2 * 2 - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Uniform Catmull-Rom: passes through p1 at u = 0 and p2 at u = 1.
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vector3 PathCurve::Evaluate(float progress) const {
    if (waypoints_.empty()) return {};
    if (waypoints_.size() == 1 || progress >= 1) return waypoints_.back();
    if (progress <= 0) return waypoints_.front();
    const float distance = progress * Length();
    // The piece that holds the distance: lengths_[k] <= distance < lengths_[k + 1].
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    size_t k = static_cast<size_t>(std::max<std::ptrdiff_t>(0, (it - lengths_.begin()) - 1));
    // When the total length is 0 the search runs off the end of the table; the clamp keeps k + 1 a
    // valid index.
    k = std::min(k, lengths_.size() - 2);
    const float pieceLength = lengths_[k + 1] - lengths_[k];
    // Linear lengths 0, 10, 30 at progress 0.5 give distance 15, so k = 1 and within = 5 / 20 =
    // 0.25. Repeated waypoints make pieces of zero length, which must not be divided by.
    const float within = pieceLength > 0 ? (distance - lengths_[k]) / pieceLength : 0;
    const int segment = static_cast<int>(k) / resolution_;
    const int piece = static_cast<int>(k) % resolution_;
    if (piece == 0 && within == 0) return waypoints_[static_cast<size_t>(segment)];
    return SegmentPoint(segment, (static_cast<float>(piece) + within) / static_cast<float>(resolution_));
}

int PathCurve::WaypointReached(float progress) const {
    if (waypoints_.empty()) return -1;
    const int last = static_cast<int>(waypoints_.size()) - 1;
    if (progress >= 1) return last;
    // The slack absorbs rounding in the product, so a waypoint that has just been reached is not
    // reported a frame late.
    const float distance = progress * Length() + 1e-5f * std::max(1.0f, Length());
    int reached = 0;
    while (reached < last && lengths_[static_cast<size_t>((reached + 1) * resolution_)] <= distance) ++reached;
    return reached;
}

}  // namespace engine
