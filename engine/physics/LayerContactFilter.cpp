/*
 * Tests the layers of two colliders against the collision matrix for Box2D. A fixture without a
 * collider in its user data touches nothing.
 */
#include "engine/physics/LayerContactFilter.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

int LayerContactFilter::LayerOf(const Collider2D& collider) {
    int layer = collider.gameObject().layer();
    return layer >= 0 && layer < LayerMask::kMaxLayers ? layer : 0;
}

bool LayerContactFilter::Collides(const Collider2D& a, const Collider2D& b) {
    // One lookup is enough because the matrix is symmetric: layers 2 and 5 test bit 5 of row 2.
    return (Physics2D::GetLayerCollisionMask(LayerOf(a)) & LayerMask::Bit(LayerOf(b))) != 0;
}

bool LayerContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    auto* a = reinterpret_cast<Collider2D*>(fixtureA->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(fixtureB->GetUserData().pointer);
    return a && b && Collides(*a, *b);
}

}  // namespace engine
