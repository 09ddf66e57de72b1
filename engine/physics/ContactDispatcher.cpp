/*
 * Turns one contact event into component callbacks, first for side a and then for side b.
 * Callbacks may destroy objects, so the life watches are checked again between the sides, and the
 * other side's watch before each component.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
bool Alive(const LifeWatch& watch) { return !watch.expired(); }

Collision2D MakeCollision(const ContactEvent& e, Collider2D& self, Collider2D& other, bool selfIsA) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.attachedRigidbody();
    c.otherRigidbody = self.attachedRigidbody();
    c.gameObject = &other.gameObject();
    Vector2 selfVelocity = selfIsA ? e.velocityA : e.velocityB;
    Vector2 otherVelocity = selfIsA ? e.velocityB : e.velocityA;
    c.relativeVelocity = otherVelocity - selfVelocity;
    // The event's normal runs from a to b. With (1, 0), side a receives (-1, 0) and side b
    // receives (1, 0).
    Vector2 normal = selfIsA ? -e.normal : e.normal;  // away from the other side
    for (Vector2 p : e.points) c.contacts.push_back({p, normal});
    return c;
}

void DeliverSide(const ContactEvent& e, Collider2D& self, Collider2D& other, bool selfIsA) {
    std::vector<Object*> targets{&self.gameObject()};
    if (Rigidbody2D* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
        targets.push_back(&body->gameObject());
    Collision2D collision;
    // Filled before this side's callbacks run, while both colliders are still alive. Trigger
    // events leave it empty and pass only the other collider.
    if (e.kind == ContactEvent::Kind::CollisionEnter) collision = MakeCollision(e, self, other, selfIsA);
    const LifeWatch& otherAlive = selfIsA ? e.bAlive : e.aAlive;
    for (Object* target : targets) {
        if (target->isDestroyed()) continue;
        // Walk a copy: a callback may add components.
        std::vector<Component*> components;
        for (const auto& c : target->components()) components.push_back(c.get());
        for (Component* c : components) {
            // Ends the whole side, since `other` would dangle in every later call as well.
            if (!Alive(otherAlive)) return;
            if (!c->isActiveAndEnabled()) continue;
            switch (e.kind) {
                case ContactEvent::Kind::CollisionEnter: c->OnCollisionEnter2D(collision); break;
                case ContactEvent::Kind::TriggerEnter: c->OnTriggerEnter2D(other); break;
                case ContactEvent::Kind::TriggerExit: c->OnTriggerExit2D(other); break;
            }
        }
    }
}
}  // namespace

void ContactDispatcher::Deliver(const ContactEvent& e) {
    if (!Alive(e.aAlive) || !Alive(e.bAlive)) return;
    DeliverSide(e, *e.a, *e.b, true);
    // Side a's callbacks may have destroyed either collider, and both pointers are dereferenced
    // below.
    if (!Alive(e.aAlive) || !Alive(e.bAlive)) return;
    DeliverSide(e, *e.b, *e.a, false);
}

}  // namespace engine
