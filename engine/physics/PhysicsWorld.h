#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/ContactEvent.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class ContactRecorder;
class LayerContactFilter;
class Rigidbody2D;
class TriggerOverlapPass;

// The one Box2D world of the game, stepped at every fixed step of the frame loop.
// A step: push the poses of bodies the game moved by their transform, step Box2D,
// pull the poses of bodies Box2D moved back into their transforms, find the trigger
// pairs Box2D leaves out, then hand every contact change to the components.
class PhysicsWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // Hooks the world into the frame loop's physics phase; calling it again does nothing.
    // Making the first body or collider installs it too.
    static void Install();
    static bool IsInstalled();
    static PhysicsWorld& Get();

    void Step();
    void SyncTransforms();

    b2World& world() { return *world_; }
    size_t bodyCount() const;
    size_t triggerPairCount() const;

    // The enabled Rigidbody2D a collider belongs to (its own object's or the nearest parent's).
    static Rigidbody2D* FindBodyFor(const Collider2D& collider);

    // For Rigidbody2D and Collider2D.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void BodyTypeChanging(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void RestartCollider(Collider2D& collider);
    void RefitCollider(Collider2D& collider);
    void UpdateMaterial(Collider2D& collider);

private:
    PhysicsWorld();

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void Refit(Collider2D& collider, const ColliderFrame& frame);
    void PushBody(Rigidbody2D& body);
    void PushOwnBody(Collider2D& collider);
    void PullBodies();
    void Dispatch();

    std::unique_ptr<b2World> world_;
    std::vector<ContactEvent> pending_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::unique_ptr<LayerContactFilter> filter_;
    std::unique_ptr<TriggerOverlapPass> pass_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    uint64_t nextColliderId_ = 0;
    uint64_t matrixRevision_ = 0;
};

}  // namespace engine
