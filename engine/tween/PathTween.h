#pragma once
#include <functional>
#include <vector>

#include "engine/tween/PathCurve.h"
#include "engine/tween/Tween.h"

namespace engine {

// Full3D follows the points in x, y and z; Side2D follows them in the x-y plane
// and keeps the moving thing's own z.
enum class PathMode { Full3D, Side2D };

// Moves a position along a path that starts where the position is when the tween
// starts and runs through the given points (offsets from the start when relative).
// The ease applies to the distance travelled; a speed-based path moves at
// `duration` units per second. OnWaypointChange reports 0 at the start and i on
// reaching the i-th point, on every forward loop.
class PathTween : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    PathTween(const LifeWatch& owner, Getter getter, Setter setter, std::vector<Vector3> points, float duration,
              PathType type, PathMode mode, int resolution);

    // The path as walked (start included), once the tween has started.
    const PathCurve& curve() const { return curve_; }

protected:
    void Startup() override;
    void Apply(float progress, int loop) override;
    float Span() const override { return curve_.Length(); }
    void OnLoopRestart() override { waypointLoop_ = -1; }

private:
    Getter getter_;
    Setter setter_;
    std::vector<Vector3> points_;
    PathType type_;
    PathMode mode_;
    int resolution_;
    PathCurve curve_;
    int waypointLoop_ = -1;
    int lastWaypoint_ = -1;
};

}  // namespace engine
