/*
 * Turns radius, offset and frame into a Box2D circle through one helper, so a new fixture and an
 * in-place refit agree.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A vanishing shape would make the contact maths degenerate.
constexpr float kMinRadius = 0.001f;

void Fit(b2CircleShape& shape, float radius, Vector2 offset, const ColliderFrame& frame) {
    b2Rot rot(frame.angle);
    // The offset is scaled first and rotated second, so the scale acts along the object's own
    // axes.
    b2Vec2 local(offset.x * frame.scale.x, offset.y * frame.scale.y);
    shape.m_p = b2Vec2(frame.position.x, frame.position.y) + b2Mul(rot, local);
    // A Box2D circle cannot become an ellipse, so the larger axis decides: radius 0.5 at scale (2,
    // -3) gives 1.5.
    float scale = std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    shape.m_radius = std::max(radius * scale, kMinRadius);
}
}  // namespace

void CircleCollider2D::SetRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    ShapeChanged();
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) const {
    b2CircleShape shape;
    Fit(shape, radius_, offset(), frame);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

void CircleCollider2D::UpdateShape(b2Fixture& fixture, const ColliderFrame& frame) const {
    Fit(*static_cast<b2CircleShape*>(fixture.GetShape()), radius_, offset(), frame);
}

}  // namespace engine
