/*
 * Links a collider's settings to the physics world. Enabling adds the collider, and disabling or
 * destroying removes it. Setters store the value first and call the world only while the collider
 * is registered, so the world reads the new value.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The live state keeps its defaults, so a copy starts unregistered and without the original's
// fixture.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger_(other.isTrigger_), offset_(other.offset_), material_(other.material_) {}

Collider2D::~Collider2D() {
    if (registered_) PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }
void Collider2D::OnDisable() { PhysicsWorld::Get().RemoveCollider(*this); }

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (registered_) PhysicsWorld::Get().RestartCollider(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
    material_ = material;
    if (registered_) PhysicsWorld::Get().UpdateMaterial(*this);
}

void Collider2D::ShapeChanged() {
    if (registered_) PhysicsWorld::Get().RefitCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return fixture_ ? home_ : PhysicsWorld::FindBodyFor(*this);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!fixture_) return false;
    Physics2D::SyncTransforms();
    // Tested again after the sync, because the world owns fixture_ and may change it there.
    return fixture_ && fixture_->TestPoint({point.x, point.y});
}

}  // namespace engine
