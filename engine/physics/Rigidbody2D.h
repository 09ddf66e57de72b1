#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class b2Body;
struct b2BodyDef;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body the physics world moves (Dynamic) or that the game moves by its transform
// (Kinematic, Static). Colliders on this object and its children belong to it.
// The body exists while the component is enabled on an active object; disabling
// clears its motion.
class Rigidbody2D : public Cloneable<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);  // authored settings only
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return settings_.bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return settings_.bodyType == RigidbodyType2D::Kinematic; }

    // An unsimulated body takes part in nothing: no motion, contacts or queries.
    bool simulated() const { return settings_.simulated; }
    void SetSimulated(bool simulated);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();  // also stops it

    float gravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    float mass() const { return settings_.mass; }
    void SetMass(float mass);
    float drag() const { return settings_.drag; }
    void SetDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return settings_.freezeRotation; }
    void SetFreezeRotation(bool freeze);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;  // degrees per second; always 0 with frozen rotation
    void SetAngularVelocity(float degreesPerSecond);
    // A force acts over the next step; an impulse changes the velocity at once. Wakes the body.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    struct Settings {
        RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
        bool simulated = true;
        float gravityScale = 1;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        bool freezeRotation = false;
    };

    void ApplyMass();
    // The Box2D body this one asks for, at the transform's pose.
    void DescribeBody(b2BodyDef& def) const;

    Settings settings_;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> attached_;
    // Motion asked for while there is no body; given to the body when it is made.
    Vector2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;
    // The transform's pose and Box2D's pose after the last exchange: a transform that
    // differs was moved by the game, a body that differs was moved by the simulation.
    Vector2 syncedPosition_;
    float syncedRotation_ = 0;  // degrees
    Vector2 syncedBodyPosition_;
    float syncedBodyAngle_ = 0;  // radians
};

}  // namespace engine
