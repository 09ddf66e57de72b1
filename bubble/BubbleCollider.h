#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class Object;
class Rigidbody2D;
}  // namespace engine

namespace hexpop {

class Bubble;
class GameController;

// The physics of a bubble that loses its hold on the board: it becomes a body that
// falls, casts a shadow on the floor, bounces once and sinks out of view, and goes back
// to the pool when it passes the trigger below the floor. While the bubble rests on the
// board the body sleeps, kinematic, and this component is disabled.
class BubbleCollider : public engine::Cloneable<BubbleCollider> {
public:
    float force = 12.0f;  // force unit of the launch push
    Bubble* bubble = nullptr;
    engine::CircleCollider2D* circleCollider = nullptr;
    engine::BoxCollider2D* boxCollider = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    bool isDisable = false;     // already back in the pool
    float startGravityScale = 1.45f;
    bool onDropDestroy = false;  // bounced, sinking through the floor
    bool isDropping = false;     // falling, floor not yet found
    engine::Object* bubbleDropShadow = nullptr;
    GameController* gameCtr = nullptr;

    static constexpr float kShadowRay = 6.0f;
    static constexpr float kShadowBelowHit = 0.15f;
    static constexpr float kBounceScale = 1.3f;

    void Awake() override;
    void Update() override;

    void Drop(engine::Vector2 pos, bool addForce);
    void DropWithMaxTimeDestroy(engine::Vector2 pos, float time);
    void Reset();
    void RemoveShadow();
    void EnableCollider(bool isCircle);
    void SetActive(bool isActive);
    void SetActiveRigitbody(bool isActive);
    void DestroyBubble();
    void ScaleBallEffect();
    // Draws the body's own gravity scale (each falling bubble falls a little differently).
    void RandRBValue();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine DestroyAfter(float seconds);
    void KillTweens();
    void FindSceneServices();
    void SetPhysicsLayer(const char* layerName);
    // Seams for the presentation pieces that arrive later.
    void PlayBounceSound();
    void ShowFloorBurst();
    void CurveLineReacts();
};

}  // namespace hexpop
