#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class Collider2D;
class Object;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // points away from the other collider, towards this one
};

// What a component learns about a solid contact that just began. Seen from the
// receiving side: `otherCollider` is its own collider, `collider` the one it touched.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // of `collider`, if any
    Rigidbody2D* otherRigidbody = nullptr;  // of `otherCollider`, if any
    Object* gameObject = nullptr;           // object of `collider`
    Vector2 relativeVelocity;               // other's velocity minus ours
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
