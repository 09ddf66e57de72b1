/*
 * Copies what Box2D reports during a step into events appended to the shared list. Points, normal
 * and velocities are taken by value, because the contact belongs to Box2D and may change or vanish
 * before delivery.
 */
#include "engine/physics/ContactRecorder.h"

namespace engine {
namespace {
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }
Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    // One sensor is enough to make the pair a trigger, which carries no points or velocities.
    if (fa->IsSensor() || fb->IsSensor()) {
        out_.push_back(ContactEvent::Between(ContactEvent::Kind::TriggerEnter, *a, *b));
        return;
    }
    ContactEvent e = ContactEvent::Between(ContactEvent::Kind::CollisionEnter, *a, *b);
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // The world manifold has a fixed array of points, and only the first pointCount entries are
    // filled.
    int count = contact->GetManifold()->pointCount;
    e.normal = ToVector(world.normal);
    for (int i = 0; i < count; ++i) e.points.push_back(ToVector(world.points[i]));
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    if (count > 0) {
        // Measured at the contact point so that spin counts: turning at 2 rad/s adds a speed of 6
        // at 3 units from the centre of mass.
        e.velocityA = ToVector(ba->GetLinearVelocityFromWorldPoint(world.points[0]));
        e.velocityB = ToVector(bb->GetLinearVelocityFromWorldPoint(world.points[0]));
    } else {
        e.velocityA = ToVector(ba->GetLinearVelocity());
        e.velocityB = ToVector(bb->GetLinearVelocity());
    }
    out_.push_back(std::move(e));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Solid contacts have no end callback.
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (a && b) out_.push_back(ContactEvent::Between(ContactEvent::Kind::TriggerExit, *a, *b));
}

}  // namespace engine
