/*
 * Turns size, offset and frame into a Box2D polygon through one helper, so a new fixture and an
 * in-place refit get the same shape.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kMinHalfExtent = 0.001f;

void Fit(b2PolygonShape& shape, Vector2 size, Vector2 offset, const ColliderFrame& frame) {
    b2Rot rot(frame.angle);
    b2Vec2 local(offset.x * frame.scale.x, offset.y * frame.scale.y);
    b2Vec2 center = b2Vec2(frame.position.x, frame.position.y) + b2Mul(rot, local);
    // The sign of a mirroring scale is dropped: size 2 at scale -3 gives a half extent of 3. Size
    // 0 gives 0.001 instead of a flat polygon.
    float hx = std::max(std::fabs(size.x * frame.scale.x) * 0.5f, kMinHalfExtent);
    float hy = std::max(std::fabs(size.y * frame.scale.y) * 0.5f, kMinHalfExtent);
    shape.SetAsBox(hx, hy, center, frame.angle);
}
}  // namespace

void BoxCollider2D::SetSize(Vector2 size) {
    if (size_ == size) return;
    size_ = size;
    ShapeChanged();
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) const {
    b2PolygonShape shape;
    Fit(shape, size_, offset(), frame);
    // A local is enough here because Box2D clones the shape into the fixture.
    def.shape = &shape;
    return body.CreateFixture(&def);
}

void BoxCollider2D::UpdateShape(b2Fixture& fixture, const ColliderFrame& frame) const {
    Fit(*static_cast<b2PolygonShape*>(fixture.GetShape()), size_, offset(), frame);
}

}  // namespace engine
