#pragma once
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace hexpop {

// Position tweens that keep the depth, and Bezier flights.
class SNTweeningExtension {
public:
    SNTweeningExtension() = delete;

    // Whether a Bezier flight works in world or local (parent) coordinates.
    enum class Space { World, Self };

    // To (endValue.x, endValue.y), keeping the transform's current z.
    static engine::TweenPtr DOMove(engine::Transform& tr, engine::Vector2 endValue, float duration);
    static engine::TweenPtr DOLocalMove(engine::Transform& tr, engine::Vector2 endValue, float duration);

    // Quadratic flight from the current position through the control point to endPos;
    // the parameter runs 0..1 with the tween library's default ease.
    static engine::TweenPtr DoBezier(engine::Transform& tr, engine::Vector3 controlPos, engine::Vector3 endPos,
                                     float duration, Space relativeTo = Space::World);
    // The cubic form with two control points.
    static engine::TweenPtr DoBezier(engine::Transform& tr, engine::Vector3 controlPos1, engine::Vector3 controlPos2,
                                     engine::Vector3 endPos, float duration, Space relativeTo = Space::World);

    static engine::Vector3 QuadraticPoint(engine::Vector3 p0, engine::Vector3 c, engine::Vector3 p1, float t);
    static engine::Vector3 CubicPoint(engine::Vector3 p0, engine::Vector3 c1, engine::Vector3 c2, engine::Vector3 p1,
                                      float t);
};

}  // namespace hexpop
