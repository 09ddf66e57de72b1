#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class Rigidbody2D;

// Where a collider sits on its body: its pose relative to the body and its world scale.
struct ColliderFrame {
    Vector2 position;
    float angle = 0;  // radians
    Vector2 scale{1, 1};
    bool operator==(const ColliderFrame&) const = default;
};

// A shape that touches other shapes. It belongs to the nearest enabled Rigidbody2D on
// its object or a parent; without one it is static scenery at its transform.
// A trigger reports overlaps (OnTriggerEnter2D / OnTriggerExit2D) and does not push;
// a solid collider reports OnCollisionEnter2D. Contacts go to every enabled component
// of both objects (and of each side's body object), after the physics step.
class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);  // authored settings only
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    // Switching restarts this collider's contacts: the old kind ends, the new one begins.
    void SetTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2D material);

    Rigidbody2D* attachedRigidbody() const;
    // True when the point (world) lies inside this collider as it is now.
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // For the shape's own settings (radius, size): refits the live shape.
    void ShapeChanged();
    virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ColliderFrame& frame) const = 0;
    virtual void UpdateShape(b2Fixture& fixture, const ColliderFrame& frame) const = 0;

private:
    friend class PhysicsWorld;
    friend class TriggerOverlapPass;

    bool isTrigger_ = false;
    Vector2 offset_;
    PhysicsMaterial2D material_;

    // Live state, owned by the world.
    bool registered_ = false;
    uint64_t id_ = 0;
    b2Fixture* fixture_ = nullptr;
    Rigidbody2D* home_ = nullptr;   // the body it belongs to, or null for its own static body
    b2Body* ownBody_ = nullptr;     // static body when it has no Rigidbody2D
    ColliderFrame frame_;
    int layer_ = 0;
    Vector2 syncedPosition_;        // own static body's pose last pushed
    float syncedRotation_ = 0;
};

}  // namespace engine
