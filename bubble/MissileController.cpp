/*
 * Steers a rocket off the board and recycles it through the object pool. SetFlyOut picks a point
 * on the left or right edge and raises flyOut; from then on each physics step turns the body
 * towards that point and drives it along its own up direction. Crossing an edge ends the flight:
 * the rocket is hidden, an explosion takes its place, and a coroutine later returns both to the
 * pool.
 */
#include "bubble/MissileController.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "presentation/PoolObj.h"

namespace hexpop {

using engine::Vector2;

void MissileController::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    if (!anim) anim = gameObject().GetComponentInChildren<engine::SkeletonAnimation>();
    if (!meshRenderer) meshRenderer = anim;
    if (!main) main = &transform();
}

float MissileController::StartFlyAnim() {
    if (!anim) return 0.0f;
    anim->SetAnimation(0, "fly_rocket", false);
    return anim->Duration("fly_rocket");
}

void MissileController::SetFlyOut() {
    float x = engine::Random::Range(0, 2) == 0 ? kRightEdge : kLeftEdge;
    target = {x, engine::Random::Range(6.0f, 12.0f)};
    flyOut = true;
}

Vector2 MissileController::Up() const {
    float a = transform().rotation() * engine::math::kDeg2Rad;
    return {-std::sin(a), std::cos(a)};
}

// The cross product of two unit vectors is the sine of the angle between them, so the turn slows
// as the rocket lines up. With up (0, 1), a target to the right (1, 0) and rotate 500, crossZ is 1
// and the result -500, a clockwise turn.
float MissileController::SteerAngularVelocity(Vector2 toTarget, Vector2 up, float rotate) {
    Vector2 d = toTarget.Normalized();
    float crossZ = d.x * up.y - d.y * up.x;
    return -crossZ * rotate;
}

void MissileController::FixedUpdate() {
    if (!flyOut || !rb) return;
    Vector2 pos = transform().position().xy();
    Vector2 up = Up();
    rb->SetAngularVelocity(SteerAngularVelocity(target - pos, up, rotateSpeed));
    rb->SetVelocity(up * speed);
    if (pos.x < kLeftEdge || pos.x > kRightEdge) DelayDestoyMissile();
}

// Clearing flyOut first stops FixedUpdate from steering or ending the flight again. The rocket is
// hidden through its alpha and stays active until the coroutine hands it back.
void MissileController::DelayDestoyMissile() {
    flyOut = false;
    if (rb) {
        rb->SetVelocity({});
        rb->SetAngularVelocity(0.0f);
    }
    if (meshRenderer) meshRenderer->SetAlpha(0.0f);
    engine::Object* explosion = PoolObj::instance ? PoolObj::instance->GetObj(PoolItem::RocketExplosion) : nullptr;
    if (explosion) explosion->transform().SetPosition(transform().position());
    StartCoroutine(ReturnAfterExplosion(explosion));
}

engine::Routine MissileController::ReturnAfterExplosion(engine::Object* explosion) {
    co_await engine::WaitSeconds(0.5f);
    // Alpha and rotation are restored before the return, because the pool hands out this same
    // object again.
    if (meshRenderer) meshRenderer->SetAlpha(1.0f);
    if (main) main->SetLocalRotation(0.0f);
    if (PoolObj::instance) {
        if (explosion) PoolObj::instance->SetObj(explosion);
        PoolObj::instance->SetObj(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

void MissileController::RemapReferences(const engine::CloneMap& map) {
    rb = map.Map(rb);
    main = map.Map(main);
    anim = map.Map(anim);
    meshRenderer = map.Map(meshRenderer);
}

}  // namespace hexpop
