/*
 * Builds position tweens on top of the engine's tween library. The plain moves fill in the missing
 * z from the transform. The Bezier flights tween a number from 0 to 1 and turn it into a point on
 * the curve at each step, written in world or local space.
 */
#include "bubble/SNTweeningExtension.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace hexpop {

using engine::Transform;
using engine::TweenPtr;
using engine::Vector2;
using engine::Vector3;

// The z is read once, when the tween is made, so a depth change made during the move is not
// followed.
TweenPtr SNTweeningExtension::DOMove(Transform& tr, Vector2 endValue, float duration) {
    return engine::Tweens::Move(tr, {endValue.x, endValue.y, tr.position().z}, duration);
}

TweenPtr SNTweeningExtension::DOLocalMove(Transform& tr, Vector2 endValue, float duration) {
    return engine::Tweens::LocalMove(tr, {endValue.x, endValue.y, tr.localPosition().z}, duration);
}

// The three weights sum to 1 for any t. At t = 0.5 they are 0.25, 0.5 and 0.25; at 0 and 1 only
// the matching end point remains.
Vector3 SNTweeningExtension::QuadraticPoint(Vector3 p0, Vector3 c, Vector3 p1, float t) {
    float u = 1.0f - t;
    return p0 * (u * u) + c * (2.0f * t * u) + p1 * (t * t);
}

// At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
Vector3 SNTweeningExtension::CubicPoint(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p1, float t) {
    float u = 1.0f - t;
    return p0 * (u * u * u) + c1 * (3.0f * t * u * u) + c2 * (3.0f * t * t * u) + p1 * (t * t * t);
}

namespace {
// Puts the transform at `p` in the chosen space; the tween belongs to the transform's object.
void Place(Transform* tr, SNTweeningExtension::Space space, Vector3 p) {
    if (space == SNTweeningExtension::Space::Self) {
        tr->SetLocalPosition(p);
    } else {
        tr->SetPosition(p);
    }
}
}  // namespace

TweenPtr SNTweeningExtension::DoBezier(Transform& tr, Vector3 controlPos, Vector3 endPos, float duration,
                                       Space relativeTo) {
    // The start is fixed at the call, not when the tween first runs. The control and end points
    // must be given in the same space as relativeTo, since they are blended with it directly.
    Vector3 p0 = relativeTo == Space::Self ? tr.localPosition() : tr.position();
    Transform* target = &tr;
    // The lambda copies its values because it runs after this call has returned.
    return engine::Tweens::Value(tr.gameObject(), 0.0f, 1.0f, duration, [=](float t) {
               Place(target, relativeTo, QuadraticPoint(p0, controlPos, endPos, t));
           })
        ->SetTarget(engine::TweenTargetKey(&tr));
}

TweenPtr SNTweeningExtension::DoBezier(Transform& tr, Vector3 controlPos1, Vector3 controlPos2, Vector3 endPos,
                                       float duration, Space relativeTo) {
    Vector3 p0 = relativeTo == Space::Self ? tr.localPosition() : tr.position();
    Transform* target = &tr;
    return engine::Tweens::Value(tr.gameObject(), 0.0f, 1.0f, duration, [=](float t) {
               Place(target, relativeTo, CubicPoint(p0, controlPos1, controlPos2, endPos, t));
           })
        ->SetTarget(engine::TweenTargetKey(&tr));
}

}  // namespace hexpop
