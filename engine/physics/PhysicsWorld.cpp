/*
 * Keeps engine transforms and one Box2D world in step. Each Step pushes poses the game changed
 * into Box2D, simulates, pulls moved bodies back, looks for trigger pairs Box2D skips, then
 * delivers the queued events. Rigidbodies and colliders enter and leave through the Add and Remove
 * calls; a collider's fixture goes on the nearest Rigidbody2D with a live Box2D body, or on a
 * static body of its own. Contact changes gather in pending_, even between steps, until the next
 * dispatch. The synced poses on each component tell a move by the game from a move by the
 * simulation.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerOverlapPass.h"

namespace engine {
namespace {
bool g_installed = false;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Turns a vector counter-clockwise: (1, 0) by 90 degrees gives (0, 1).
Vector2 Rotate(Vector2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Where the collider sits on its body. A collider on the body's own object sits at the
// body's origin; one on a child keeps its pose relative to the body.
ColliderFrame FrameOf(const Collider2D& collider, const Rigidbody2D* home) {
    ColliderFrame frame;
    const Transform& t = collider.transform();
    frame.scale = t.lossyScale().xy();
    // The world offset is turned back by the body's angle to get body-local coordinates. Body at
    // (2, 0) turned 90 degrees, child collider at (2, 3) turned 90 degrees: the offset (0, 3)
    // becomes (3, 0) and the local angle 0.
    if (home && &home->gameObject() != &collider.gameObject()) {
        const Transform& bt = home->transform();
        float bodyAngle = bt.rotation() * math::kDeg2Rad;
        frame.position = Rotate((t.position() - bt.position()).xy(), -bodyAngle);
        frame.angle = t.rotation() * math::kDeg2Rad - bodyAngle;
    }
    return frame;
}

// RemoveBody asks this before giving an orphaned collider a new fixture, since the collider may be
// on its way out together with the body.
bool IsLive(const Collider2D& collider) {
    return collider.isActiveAndEnabled() && !collider.gameObject().isDestroyed();
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      recorder_(std::make_unique<ContactRecorder>(pending_)),
      filter_(std::make_unique<LayerContactFilter>()),
      pass_(std::make_unique<TriggerOverlapPass>()) {
    // Box2D keeps plain pointers to the listener and the filter, so this object must own both for
    // as long as the world can step.
    world_->SetContactListener(recorder_.get());
    world_->SetContactFilter(filter_.get());
    matrixRevision_ = Physics2D::layerCollisionRevision();
}

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components may still leave the world while the program exits.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

// The guard keeps the hook single; a second one would step the world twice in each physics phase.
void PhysicsWorld::Install() {
    if (g_installed) return;
    g_installed = true;
    Runtime::AddHook(Runtime::Phase::Physics, [] { Get().Step(); });
}

bool PhysicsWorld::IsInstalled() { return g_installed; }

size_t PhysicsWorld::bodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }
size_t PhysicsWorld::triggerPairCount() const { return pass_->pairCount(); }

// The order matters: game moves must reach Box2D before it simulates, and handlers run last so
// that they see transforms already updated by this step.
void PhysicsWorld::Step() {
    SyncTransforms();
    world_->Step(Time::fixedDeltaTime(), kVelocityIterations, kPositionIterations);
    PullBodies();
    pass_->Run(*world_, colliders_, pending_);
    Dispatch();
}

void PhysicsWorld::SyncTransforms() {
    // Box2D filters a pair when its contact is made and does not ask again by itself, so a changed
    // layer matrix has to refilter every fixture.
    if (matrixRevision_ != Physics2D::layerCollisionRevision()) {
        matrixRevision_ = Physics2D::layerCollisionRevision();
        for (Collider2D* c : colliders_) {
            if (c->fixture_) c->fixture_->Refilter();
        }
    }
    for (Rigidbody2D* body : bodies_) PushBody(*body);
    for (Collider2D* c : colliders_) {
        // RemoveBody can leave a registered collider without a fixture if it was not live at that
        // moment; it is attached here at the next sync.
        if (!c->fixture_) {
            Attach(*c);
            continue;
        }
        if (!c->home_) PushOwnBody(*c);
        // The frame is worked out afresh each time, so a child moved relative to its body, or a
        // changed scale, shows up as a difference and reshapes the fixture.
        ColliderFrame frame = FrameOf(*c, c->home_);
        if (!(frame == c->frame_)) Refit(*c, frame);
        int layer = LayerContactFilter::LayerOf(*c);
        if (layer != c->layer_) {
            c->layer_ = layer;
            c->fixture_->Refilter();
        }
    }
}

void PhysicsWorld::PushBody(Rigidbody2D& body) {
    if (!body.body_) return;
    const Transform& t = body.transform();
    Vector2 position = t.position().xy();
    float rotation = t.rotation();
    // Exact comparison works because the synced values were read from this same transform. Without
    // the early return, every step would teleport and wake resting bodies.
    if (position == body.syncedPosition_ && rotation == body.syncedRotation_) return;
    float angle = rotation * math::kDeg2Rad;
    body.body_->SetTransform(ToB2(position), angle);
    body.syncedPosition_ = position;
    body.syncedRotation_ = rotation;
    // Box2D's side is recorded too, otherwise PullBodies would take this push for a move by the
    // simulation and write it back.
    body.syncedBodyPosition_ = position;
    body.syncedBodyAngle_ = angle;
    // A moved body must take part in contacts even if it had fallen asleep.
    if (body.settings_.bodyType != RigidbodyType2D::Static) body.body_->SetAwake(true);
}

// Does PushBody's job for a collider without a Rigidbody2D. Its body is static, so the simulation
// never moves it and no Box2D pose needs remembering.
void PhysicsWorld::PushOwnBody(Collider2D& collider) {
    const Transform& t = collider.transform();
    Vector2 position = t.position().xy();
    float rotation = t.rotation();
    if (position == collider.syncedPosition_ && rotation == collider.syncedRotation_) return;
    collider.ownBody_->SetTransform(ToB2(position), rotation * math::kDeg2Rad);
    collider.syncedPosition_ = position;
    collider.syncedRotation_ = rotation;
}

void PhysicsWorld::PullBodies() {
    for (Rigidbody2D* body : bodies_) {
        // Not checked for null: bodies_ holds only components whose Box2D body exists, as AddBody
        // and RemoveBody change both together.
        b2Body* b = body->body_;
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        b2Vec2 p = b->GetPosition();
        float angle = b->GetAngle();
        // Position and angle are tested apart, so a body that only slides keeps its exact rotation
        // in degrees instead of one converted to radians and back.
        bool moved = p.x != body->syncedBodyPosition_.x || p.y != body->syncedBodyPosition_.y;
        bool turned = angle != body->syncedBodyAngle_;
        if (!moved && !turned) continue;
        Transform& t = body->transform();
        // Box2D knows no z, so the transform's own z is kept.
        if (moved) t.SetPosition({p.x, p.y, t.position().z});
        if (turned) t.SetRotation(angle * math::kRad2Deg);
        body->syncedBodyPosition_ = {p.x, p.y};
        body->syncedBodyAngle_ = angle;
        // Read back: under a parent the transform may not hold exactly what was written.
        body->syncedPosition_ = t.position().xy();
        body->syncedRotation_ = t.rotation();
    }
}

void PhysicsWorld::Dispatch() {
    std::vector<ContactEvent> events;
    // Handlers may disable or remove colliders, which appends to pending_. Swapping first keeps
    // this loop's vector unchanged; events added meanwhile wait for the next dispatch.
    events.swap(pending_);
    for (const ContactEvent& e : events) ContactDispatcher::Deliver(e);
}

// Climbs from the collider's own object towards the root. A Rigidbody2D without a Box2D body is
// passed over, so a disabled one lets a parent further up take the collider.
Rigidbody2D* PhysicsWorld::FindBodyFor(const Collider2D& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        for (Rigidbody2D* body : t->gameObject().GetComponents<Rigidbody2D>()) {
            if (body->body_) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    if (body.body_) return;
    Install();
    const Transform& t = body.transform();
    b2BodyDef def;
    body.DescribeBody(def);
    body.body_ = world_->CreateBody(&def);
    body.syncedPosition_ = t.position().xy();
    body.syncedRotation_ = t.rotation();
    // Taken from the definition Box2D received, so the first PullBodies sees a difference only if
    // the step really moved the body.
    body.syncedBodyPosition_ = {def.position.x, def.position.y};
    body.syncedBodyAngle_ = def.angle;
    bodies_.push_back(&body);
    // Colliders below that were static scenery (or belonged to a parent's body) move here.
    for (Collider2D* c : body.gameObject().GetComponentsInChildren<Collider2D>()) {
        // A collider with a nearer live Rigidbody2D of its own stays there, because FindBodyFor
        // returns that one. The new body must already have body_ set, or the search would pass
        // over it.
        if (c->registered_ && c->home_ != &body && FindBodyFor(*c) == &body) {
            Detach(*c);
            Attach(*c);
        }
    }
    // Attach applies the mass too, but a body that gained no colliders gets its mass only here.
    body.ApplyMass();
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    if (!body.body_) return;
    // Copied because attached_ is cleared before the colliders are attached again below.
    std::vector<Collider2D*> orphans = body.attached_;
    for (Collider2D* c : orphans) {
        pass_->Forget(*c, pending_);
        c->fixture_ = nullptr;  // Box2D frees the fixtures with the body
        c->home_ = nullptr;
    }
    body.attached_.clear();
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    world_->DestroyBody(body.body_);
    // Must be null before the loop below, or FindBodyFor would hand the orphans straight back to
    // this body.
    body.body_ = nullptr;
    for (Collider2D* c : orphans) {
        if (c->registered_ && IsLive(*c)) Attach(*c);
    }
}

void PhysicsWorld::BodyTypeChanging(Rigidbody2D& body) {
    // Who reports the body's trigger pairs may change hands (Box2D or our pass): end them
    // now, so the new owner's enter comes after this exit.
    for (Collider2D* c : body.attached_) pass_->Forget(*c, pending_);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.registered_) return;
    Install();
    collider.registered_ = true;
    // Each registration gets a new, higher id, starting at 1. The trigger pass builds its pair
    // keys from these ids, so a collider enabled again never matches an old key.
    collider.id_ = ++nextColliderId_;
    colliders_.push_back(&collider);
    Attach(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (!collider.registered_) return;
    // The pass stores plain collider pointers, so its pairs must end before the collider goes
    // away.
    pass_->Forget(collider, pending_);
    Detach(collider);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    collider.registered_ = false;
}

// Replaces the fixture, so touching pairs end and can begin anew, unlike RefitCollider, which
// reshapes the existing one.
void PhysicsWorld::RestartCollider(Collider2D& collider) {
    if (!collider.fixture_) return;
    pass_->Forget(collider, pending_);
    Detach(collider);
    Attach(collider);
}

void PhysicsWorld::RefitCollider(Collider2D& collider) {
    if (collider.fixture_) Refit(collider, FrameOf(collider, collider.home_));
}

void PhysicsWorld::UpdateMaterial(Collider2D& collider) {
    if (!collider.fixture_) return;
    collider.fixture_->SetFriction(collider.material_.friction);
    collider.fixture_->SetRestitution(collider.material_.bounciness);
}

void PhysicsWorld::Attach(Collider2D& collider) {
    Rigidbody2D* home = FindBodyFor(collider);
    ColliderFrame frame = FrameOf(collider, home);
    b2Body* body = nullptr;
    if (home) {
        body = home->body_;
    } else {
        // Without a Rigidbody2D the collider becomes scenery: a static body at its own pose, which
        // Detach destroys along with the fixture.
        const Transform& t = collider.transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t.position().xy());
        def.angle = t.rotation() * math::kDeg2Rad;
        body = world_->CreateBody(&def);
        collider.ownBody_ = body;
        collider.syncedPosition_ = t.position().xy();
        collider.syncedRotation_ = t.rotation();
    }
    b2FixtureDef def;
    def.isSensor = collider.isTrigger_;
    def.friction = collider.material_.friction;
    def.restitution = collider.material_.bounciness;
    // With equal density everywhere, shapes weigh in proportion to their area; ApplyMass then
    // scales the total to the mass that was set.
    def.density = 1.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.home_ = home;
    collider.frame_ = frame;
    collider.layer_ = LayerContactFilter::LayerOf(collider);
    collider.fixture_ = collider.CreateFixture(*body, def, frame);
    if (home) {
        home->attached_.push_back(&collider);
        // Adding a fixture with density makes Box2D recompute the body's mass from its shapes, so
        // the chosen mass has to be applied again.
        home->ApplyMass();
    }
}

void PhysicsWorld::Detach(Collider2D& collider) {
    if (!collider.fixture_) return;
    if (Rigidbody2D* home = collider.home_) {
        // A set home_ implies a live body_, since RemoveBody clears home_ on its colliders before
        // it destroys the body.
        home->body_->DestroyFixture(collider.fixture_);
        home->attached_.erase(std::remove(home->attached_.begin(), home->attached_.end(), &collider),
                              home->attached_.end());
        home->ApplyMass();
    } else {
        world_->DestroyBody(collider.ownBody_);
        collider.ownBody_ = nullptr;
    }
    collider.fixture_ = nullptr;
    collider.home_ = nullptr;
}

void PhysicsWorld::Refit(Collider2D& collider, const ColliderFrame& frame) {
    // Reshaped in place: contacts carry on, so a bubble that grows keeps its contacts.
    collider.frame_ = frame;
    collider.UpdateShape(*collider.fixture_, frame);
    b2Body* body = collider.fixture_->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase boxes
    // The new shape can shift the centre and the spread of the mass.
    if (collider.home_) collider.home_->ApplyMass();
}

}  // namespace engine
