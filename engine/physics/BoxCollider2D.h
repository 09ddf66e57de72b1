#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the offset, scaled with the object.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) const override;
    void UpdateShape(b2Fixture& fixture, const ColliderFrame& frame) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
