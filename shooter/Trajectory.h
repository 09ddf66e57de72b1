#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "foundation/GameEnums.h"

namespace hexpop {

class Bubble;

// The limits a shot path is computed against (world units).
struct TrajectoryBounds {
    float unit = 0.1f;      // length of one probe step; small against a cell
    float left = 0.0f;      // side walls
    float right = 11.0f;
    float bottom = -3.8f;   // below this the shot has left the board
    float mapTop = 13.75f;  // y of the top row: the path ends there
    float radius = 0.5f;    // the shot bubble's radius (its edge touches the walls)
};

// A computed shot path: the launch point and every bounce point in order, the predicted
// contact point, the direction at that point, and the bubble that stopped it (if any).
struct TrajectoryResult {
    std::vector<engine::Vector2> path;
    engine::Vector2 end;
    engine::Vector2 lastDirect;
    Bubble* hit = nullptr;
};

// The straight, wall-bouncing path of a shot. It is not simulated by the physics engine:
// the aiming dots and the real flight follow the same precomputed points, so they agree.
class Trajectory {
public:
    Trajectory() = delete;

    // The launch point plus eleven bounces: a path that long ends at the next step.
    static constexpr int kMaxPathPoints = 12;
    // No path step runs closer to the horizontal than this.
    static constexpr float kMinAngleToHorizontal = 10.0f;

    // Steepens a direction within 10 degrees of the horizontal to exactly 10 degrees
    // above it (a zero vector becomes up-right); any other direction is kept.
    static engine::Vector2 FixHorizontial(engine::Vector2 direction);

    // When the bubble centred at pos has crossed a wall, moves it back along its
    // direction to the point where its edge touches the wall and mirrors the direction.
    // Returns whether it bounced.
    static bool BounceOnWalls(engine::Vector2& pos, engine::Vector2& direction, const TrajectoryBounds& bounds);

    // Steps from `start` along `direction`, asking `probe(point)` for the bubble a shot
    // centred there touches (nullptr for none). Air bubbles are passed through; any
    // other bubble ends the path. The result's vectors are reused between calls.
    template <class Probe>
    static void NextStep(engine::Vector2 start, engine::Vector2 direction, const TrajectoryBounds& bounds,
                         Probe&& probe, TrajectoryResult& out);

private:
    static bool IsAir(const Bubble* bubble);
};

template <class Probe>
void Trajectory::NextStep(engine::Vector2 start, engine::Vector2 direction, const TrajectoryBounds& bounds,
                          Probe&& probe, TrajectoryResult& out) {
    out.path.clear();
    out.path.push_back(start);
    out.hit = nullptr;
    // A zero or unnormalised direction would stall or stretch the probe steps.
    engine::Vector2 dir = direction.SqrLength() > 1e-12f ? direction.Normalized() : FixHorizontial(direction);
    const float unit = bounds.unit > 1e-4f ? bounds.unit : 1e-4f;
    engine::Vector2 pos = start;
    while (true) {
        Bubble* b = probe(pos);
        if (pos.y < bounds.bottom || static_cast<int>(out.path.size()) >= kMaxPathPoints) break;
        if (b) {
            if (IsAir(b)) {
                pos += dir * unit;
                continue;
            }
            out.hit = b;
            break;
        }
        pos += dir * unit;
        if (BounceOnWalls(pos, dir, bounds)) out.path.push_back(pos);
        if (pos.y >= bounds.mapTop) break;
        dir = FixHorizontial(dir);
    }
    out.end = pos;
    out.lastDirect = dir;
}

}  // namespace hexpop
