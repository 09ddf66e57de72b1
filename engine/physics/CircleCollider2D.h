#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; its radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) const override;
    void UpdateShape(b2Fixture& fixture, const ColliderFrame& frame) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
