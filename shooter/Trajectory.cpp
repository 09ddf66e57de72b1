/*
 * Supplies the steps NextStep repeats along a shot's path: the air test, the bounce off a side
 * wall and the limit on shallow directions.
 */
#include "shooter/Trajectory.h"

#include <cmath>

#include "bubble/Bubble.h"

namespace hexpop {

using engine::Vector2;

Vector2 Trajectory::FixHorizontial(Vector2 direction) {
    const float rad = kMinAngleToHorizontal * engine::math::kDeg2Rad;
    if (direction.SqrLength() <= 1e-12f) return {std::cos(rad), std::sin(rad)};
    float alpha = Vector2::Angle(direction, {1.0f, 0.0f});
    if (alpha > 180.0f - kMinAngleToHorizontal) return {-std::cos(rad), std::sin(rad)};
    if (alpha < kMinAngleToHorizontal) return {std::cos(rad), std::sin(rad)};
    return direction;
}

bool Trajectory::BounceOnWalls(Vector2& pos, Vector2& direction, const TrajectoryBounds& bounds) {
    float len = direction.Length();
    if (len <= 1e-12f) return false;
    // The sign test keeps a bubble that is already heading away from the wall from being turned
    // back into it.
    if (pos.x + bounds.radius >= bounds.right && direction.x > 0.0f) {
        float d = pos.x + bounds.radius - bounds.right;
        float cosTheta = direction.x / len;  // angle between the direction and +x
        // d is the horizontal overshoot; dividing by the cosine gives the distance along the path.
        // An overshoot of 0.06 with direction (0.6, 0.8) steps back 0.1.
        pos -= direction * (d / cosTheta / len);
        direction.x = -direction.x;
        return true;
    }
    if (pos.x - bounds.radius <= bounds.left && direction.x < 0.0f) {
        float d = bounds.left - (pos.x - bounds.radius);
        float cosTheta = -direction.x / len;  // angle between the direction and -x
        pos -= direction * (d / cosTheta / len);
        direction.x = -direction.x;
        return true;
    }
    return false;
}

// Needs a non-null bubble; NextStep checks that first.
bool Trajectory::IsAir(const Bubble* bubble) { return bubble->type == BubbleType::Air; }

}  // namespace hexpop
