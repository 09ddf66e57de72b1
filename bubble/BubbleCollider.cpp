/*
 * Takes a bubble from its hold on the board through its fall and back to the pool. Drop turns the
 * body dynamic and enables the component, Update then looks for the floor to place a shadow, and
 * the floor collision either bursts the bubble or lets it bounce and sink to the trigger below.
 * The flags isDropping, onDropDestroy and isDisable mark these stages, and Reset clears them and
 * puts the body back to rest.
 */
#include "bubble/BubbleCollider.h"

#include "board/GameController.h"
#include "board/kinds/KindTable.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleShadow.h"
#include "bubble/CurveLineController.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "presentation/PoolObj.h"

namespace hexpop {

using engine::Random;
using engine::Vector2;

void BubbleCollider::Awake() {
    if (!bubble) bubble = GetComponent<Bubble>();
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    if (!circleCollider) circleCollider = GetComponent<engine::CircleCollider2D>();
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider2D>();
    RandRBValue();
    FindSceneServices();
}

void BubbleCollider::FindSceneServices() {
    if (gameCtr) return;
    if (ObjectInstanceManager* registry = ObjectInstanceManager::Get()) gameCtr = registry->gameController;
}

void BubbleCollider::RandRBValue() {
    // The drawn value is kept because Reset and the launch ramp both return the body to it.
    startGravityScale = Random::Range(1.35f, 1.55f);
    if (rb) rb->SetGravityScale(startGravityScale);
}

void BubbleCollider::SetPhysicsLayer(const char* layerName) {
    int layer = engine::LayerMask::NameToLayer(layerName);
    // An unknown layer name gives a negative index, and the object then keeps its layer.
    if (layer >= 0) gameObject().SetLayer(layer);
}

void BubbleCollider::Drop(Vector2, bool addForce) {
    // The body must be dynamic before the pushes below, since forces do not move a kinematic body.
    SetActiveRigitbody(true);
    SetPhysicsLayer(GameDefine::LAYER_ITEM_DROP);
    SetEnabled(true);
    if (bubble) bubble->SetLayer(10);
    isDropping = true;
    if (addForce && rb) {
        int k = Random::Range(7, 12);
        rb->AddForce({Random::Range(-5.0f, 7.5f) * force, force * static_cast<float>(k)});
        // The launch starts at half gravity and ramps to full in 0.2 to 0.25 s, for example from
        // 0.725 to 1.45, so the bubble hangs briefly before it falls.
        rb->SetGravityScale(startGravityScale * 0.5f);
        engine::Rigidbody2D* body = rb;
        engine::Tweens::To(
            *this, [body] { return body->gravityScale(); }, [body](float g) { body->SetGravityScale(g); },
            startGravityScale, Random::Range(0.2f, 0.25f))
            ->SetEase(engine::Ease::InQuad)
            ->SetTarget(this);
    }
    if (boxCollider && boxCollider->enabled() && circleCollider) circleCollider->SetEnabled(true);
    if (rb) {
        int j = Random::Range(-1, 1);
        rb->AddForce({force * static_cast<float>(j), force});
    }
}

void BubbleCollider::DropWithMaxTimeDestroy(Vector2 pos, float time) {
    Drop(pos, false);
    StartCoroutine(DestroyAfter(time));
}

engine::Routine BubbleCollider::DestroyAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // The bubble may have reached the pool through the floor while this waited; isDisable then
    // keeps it from being returned twice.
    if (!isDisable) {
        KillTweens();
        DestroyBubble();
    }
}

void BubbleCollider::Update() {
    if (!isDropping) return;
    int layer = engine::LayerMask::NameToLayer(GameDefine::LAYER_BOTTOM_COLLIDER);
    if (layer < 0) return;
    Vector2 from = transform().position().xy();
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, {0.0f, -1.0f}, kShadowRay, engine::LayerMask::Bit(layer));
    // With no floor within the ray's 6 units, isDropping stays set and the next frame tries again.
    // A hit clears it, so one fall places one shadow.
    if (!hit) return;
    isDropping = false;
    if (!PoolObj::instance) return;
    RemoveShadow();
    bubbleDropShadow = PoolObj::instance->GetObj(PoolItem::BubbleShadow);
    if (!bubbleDropShadow) return;
    bubbleDropShadow->transform().SetPosition({hit.point.x, hit.point.y - kShadowBelowHit, 0.0f});
    if (auto* shadow = bubbleDropShadow->GetComponent<BubbleShadow>()) shadow->StartEffect();
}

void BubbleCollider::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // onDropDestroy lets a bubble react to the floor only once per fall.
    if (GameState::state == State::Waiting || isDisable || onDropDestroy) return;
    if (!collision.gameObject || !collision.gameObject->CompareTag(GameDefine::LAYER_BOTTOM_COLLIDER)) return;
    if (bubble && KindOf(bubble->type).burstsOnFloor) {
        // The burst reads the bubble's kind, colour and position, so it comes before the bubble
        // goes back to the pool.
        ShowFloorBurst();
        PlayBounceSound();
        KillTweens();
        DestroyBubble();
        RemoveShadow();
        return;
    }
    ScaleBallEffect();
}

void BubbleCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (GameState::state == State::Waiting || isDisable) return;
    engine::Object& o = other.gameObject();
    // This test does not look at onDropDestroy, because a bubble that bounced arrives here with it
    // set.
    if (o.CompareTag(GameDefine::LAYER_UNDER_BOTTOM_COLLIDER)) {
        KillTweens();
        DestroyBubble();
        return;
    }
    if (GameManager::eMode == ModeGame::HelpGhostBuddied && o.CompareTag(GameDefine::LAYER_CURVE_COLLIDER) &&
        !onDropDestroy && bubble) {
        FindSceneServices();
        if (gameCtr) gameCtr->DropBubble(bubble, true, false);
        CurveLineReacts();
    }
}

void BubbleCollider::ScaleBallEffect() {
    onDropDestroy = true;
    engine::Transform& t = bubble && bubble->thisT ? *bubble->thisT : transform();
    engine::Tweens::Scale(t, kBounceScale, 0.5f);
    // The extra is added to the current scale: 1.45 becomes 3.2 to 3.45, which pulls the bubble
    // down fast.
    if (rb) rb->SetGravityScale(rb->gravityScale() + Random::Range(1.75f, 2.0f));
    // It falls through the floor from now on.
    if (circleCollider) circleCollider->SetTrigger(true);
    PlayBounceSound();
    RemoveShadow();
}

void BubbleCollider::DestroyBubble() {
    Reset();
    if (bubble && PoolObj::instance) {
        PoolObj::instance->SetBubble(bubble);
    } else {
        gameObject().SetActive(false);
    }
    // Reset clears isDisable, so it is set last; set earlier, it would be lost and later contacts
    // would be handled again.
    isDisable = true;
}

// The gravity ramp is targeted at this component and the bounce at a transform, so both are
// killed. Callers run this before DestroyBubble, because Reset ends only the ramp and a live
// bounce would overwrite the scale it restores.
void BubbleCollider::KillTweens() {
    engine::TweenManager::Kill(this);
    if (bubble && bubble->thisT) engine::TweenManager::Kill(bubble->thisT);
    engine::TweenManager::Kill(&transform());
}

void BubbleCollider::Reset() {
    engine::TweenManager::Kill(this);
    engine::Transform& t = bubble && bubble->thisT ? *bubble->thisT : transform();
    t.SetLocalScale({1, 1, 1});
    if (rb) rb->SetGravityScale(startGravityScale);
    if (circleCollider) circleCollider->SetTrigger(false);
    RemoveShadow();
    SetActiveRigitbody(false);
    if (circleCollider) circleCollider->SetEnabled(false);
    if (boxCollider) boxCollider->SetEnabled(false);
    isDisable = false;
    onDropDestroy = false;
    isDropping = false;
    SetEnabled(false);
}

void BubbleCollider::RemoveShadow() {
    if (!bubbleDropShadow) return;
    engine::Object* shadow = bubbleDropShadow;
    // The pointer is cleared before the shadow is handed back, so a repeated call finds nothing to
    // return.
    bubbleDropShadow = nullptr;
    if (PoolObj::instance) PoolObj::instance->SetObj(shadow);
}

// Turns on one shape and leaves the other as it is; Reset is what turns both off.
void BubbleCollider::EnableCollider(bool isCircle) {
    if (isCircle) {
        if (circleCollider) circleCollider->SetEnabled(true);
    } else if (boxCollider) {
        boxCollider->SetEnabled(true);
    }
}

void BubbleCollider::SetActive(bool isActive) { SetEnabled(isActive); }

void BubbleCollider::SetActiveRigitbody(bool isActive) {
    if (!rb) return;
    if (isActive) {
        rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rb->WakeUp();
    } else {
        rb->Sleep();
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
}

void BubbleCollider::PlayBounceSound() {
    if (gameCtr) gameCtr->PlaySound(TypeAudio::Eff_BubbleBounce);
}

void BubbleCollider::ShowFloorBurst() {
    // Score numbers are not shown, so the burst is the whole of it.
    if (gameCtr && bubble) gameCtr->ShowEffect(bubble->type, bubble->bData.color, bubble->Pos());
}

void BubbleCollider::CurveLineReacts() {
    ObjectInstanceManager* registry = ObjectInstanceManager::Get();
    if (registry && registry->lineController) registry->lineController->PlayActiveAnimation();
}

void BubbleCollider::RemapReferences(const engine::CloneMap& map) {
    bubble = map.Map(bubble);
    circleCollider = map.Map(circleCollider);
    boxCollider = map.Map(boxCollider);
    rb = map.Map(rb);
    bubbleDropShadow = map.Map(bubbleDropShadow);
}

}  // namespace hexpop
