#pragma once
#include <box2d/box2d.h>

namespace engine {

class Collider2D;

// Lets two colliders touch when the layer collision matrix allows their objects' layers.
// (Box2D's own filter has only 16 categories; we have 32 layers.)
class LayerContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    static bool Collides(const Collider2D& a, const Collider2D& b);
    // The object's layer; an index out of range counts as "Default".
    static int LayerOf(const Collider2D& collider);
};

}  // namespace engine
