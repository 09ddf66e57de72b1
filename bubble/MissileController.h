#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace hexpop {

// The homing rocket of the rocket kinds. When its target cell has emptied it veers off
// towards a point beyond the left or right edge of the screen and explodes there.
class MissileController : public engine::Cloneable<MissileController> {
public:
    engine::Rigidbody2D* rb = nullptr;
    engine::Transform* main = nullptr;             // the drawn rocket
    engine::SkeletonAnimation* anim = nullptr;     // its skeleton, which draws it
    engine::SkeletonAnimation* meshRenderer = nullptr;
    float speed = 15.0f;
    float rotateSpeed = 500.0f;
    engine::Vector2 target;
    bool flyOut = false;

    static constexpr float kLeftEdge = -3.5f;
    static constexpr float kRightEdge = 14.5f;

    void Awake() override;
    void FixedUpdate() override;

    // Plays "fly_rocket" once; its duration is the caller's flight delay.
    float StartFlyAnim();
    void SetFlyOut();
    void DelayDestoyMissile();

    // The steering of one physics step: the turn rate that brings `up` round to the
    // direction of the target (degrees per second).
    static float SteerAngularVelocity(engine::Vector2 toTarget, engine::Vector2 up, float rotateSpeed);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine ReturnAfterExplosion(engine::Object* explosion);
    engine::Vector2 Up() const;
};

}  // namespace hexpop
