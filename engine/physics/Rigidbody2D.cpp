/*
 * Holds a body's authored settings and forwards them to a Box2D body while one exists. Enabling
 * asks PhysicsWorld to create that body from DescribeBody, and disabling destroys it, so setters
 * store the value first and touch body_ only when it is set. Velocities set without a body wait in
 * the pending fields. Angles and spins are in degrees here and in radians in Box2D. Calls that
 * make Box2D recompute mass are followed by ApplyMass.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Box2D replaces a mass of zero or less with 1, so SetMass raises such values to this floor
// instead.
constexpr float kMinMass = 0.0001f;

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}
}  // namespace

// body_, the attached colliders and the pending motion keep their defaults, so a copy never shares
// a Box2D body and gets its own when enabled.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : Cloneable<Rigidbody2D>(other), settings_(other.settings_) {}

Rigidbody2D::~Rigidbody2D() {
    // The world lists this component by plain pointer, so it must be taken out before the memory
    // goes.
    if (body_) PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    PhysicsWorld::Get().RemoveBody(*this);
    // Clears velocities set before the body was made, so the next enable starts at rest.
    pendingVelocity_ = {};
    pendingAngularVelocity_ = 0;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (settings_.bodyType == type) return;
    // Has to come before the switch, so trigger pairs found under the old type end first.
    if (body_) PhysicsWorld::Get().BodyTypeChanging(*this);
    settings_.bodyType = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // SetType makes Box2D recompute the mass from the shapes.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    settings_.simulated = simulated;
    if (body_) body_->SetEnabled(simulated);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::SetGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    settings_.mass = std::max(mass, kMinMass);
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    settings_.drag = std::max(drag, 0.0f);
    if (body_) body_->SetLinearDamping(settings_.drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    settings_.angularDrag = std::max(drag, 0.0f);
    if (body_) body_->SetAngularDamping(settings_.angularDrag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    settings_.freezeRotation = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);  // resets the mass data
    ApplyMass();
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (body_) {
        body_->SetLinearVelocity({velocity.x, velocity.y});
    } else {
        pendingVelocity_ = velocity;
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * math::kRad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (settings_.freezeRotation) degreesPerSecond = 0;  // Box2D would still turn a fixed body by hand
    if (body_) {
        body_->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
    } else {
        pendingAngularVelocity_ = degreesPerSecond;
    }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a body the force is dropped, not kept for later as SetVelocity does.
    if (!body_ || settings_.bodyType != RigidbodyType2D::Dynamic) return;
    b2Vec2 f{force.x, force.y};
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(f, true);
    } else {
        body_->ApplyForceToCenter(f, true);
    }
}

void Rigidbody2D::DescribeBody(b2BodyDef& def) const {
    const Transform& t = transform();
    def.type = ToB2(settings_.bodyType);
    def.position = {t.position().x, t.position().y};
    def.angle = t.rotation() * math::kDeg2Rad;
    def.gravityScale = settings_.gravityScale;
    def.linearDamping = settings_.drag;
    def.angularDamping = settings_.angularDrag;
    def.fixedRotation = settings_.freezeRotation;
    def.enabled = settings_.simulated;
    def.linearVelocity = {pendingVelocity_.x, pendingVelocity_.y};
    def.angularVelocity = pendingAngularVelocity_ * math::kDeg2Rad;
    // Lets code that holds only the b2Body get back to this component.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || settings_.bodyType != RigidbodyType2D::Dynamic) return;
    // Shapes give the centre and the spread of the mass; the mass itself is ours.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    float k = data.mass > 0 ? settings_.mass / data.mass : 0.0f;
    data.mass = settings_.mass;
    data.I *= k;
    body_->SetMassData(&data);
}

}  // namespace engine
