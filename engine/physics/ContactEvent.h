#pragma once
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A contact change noticed during a step, delivered to components once the step is over
// (Box2D forbids touching the world while it steps, and components may do anything).
struct ContactEvent {
    enum class Kind { CollisionEnter, TriggerEnter, TriggerExit };

    Kind kind = Kind::TriggerEnter;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    LifeWatch aAlive, bAlive;
    // Solid contacts only: contact points, normal from a towards b, velocities at the contact.
    std::vector<Vector2> points;
    Vector2 normal;
    Vector2 velocityA, velocityB;

    static ContactEvent Between(Kind kind, Collider2D& a, Collider2D& b) {
        ContactEvent e;
        e.kind = kind;
        e.a = &a;
        e.b = &b;
        e.aAlive = a.Watch();
        e.bAlive = b.Watch();
        return e;
    }
};

}  // namespace engine
