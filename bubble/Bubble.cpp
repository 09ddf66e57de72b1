#include "bubble/Bubble.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace hexpop {

using engine::Vector2;
using engine::Vector3;

Vector2 Bubble::Pos() const { return thisT ? thisT->position().xy() : transform().position().xy(); }

Vector2 Bubble::LocalPos() const {
    return thisT ? thisT->localPosition().xy() : transform().localPosition().xy();
}

void Bubble::SetSpriteData(const BubbleData& data) {
    bData = data;
    type = data.type;
}

void Bubble::SetBubbleType(BubbleType) {
    if (ball) ballStartPos = ball->localPosition();
}

void Bubble::SetActive(bool isActive) {
    if (gameObject().activeSelf() == isActive) return;
    gameObject().SetActive(isActive);
    if (!isActive) running = false;
}

bool Bubble::IsMain(int r, int c) const { return row == r && col == c; }

ItemType Bubble::HaveItemType() const { return ItemType::None; }

void Bubble::SetEuler(Vector3 newEuler) {
    euler = newEuler;
    useFixDirect = true;
    if (thisT) thisT->SetRotation(euler.z);
}

void Bubble::SetRotation(float degrees) {
    if (thisT) thisT->SetRotation(degrees + euler.z);
    // The drawn body stays upright whatever the board's rotation.
    if (ball) ball->SetRotation(0.0f);
}

void Bubble::SetLocalPos(Vector2 pos) { SetLocalPos(Vector3(pos, 0.0f)); }

void Bubble::SetLocalPos(Vector3 pos) {
    if (thisT) thisT->SetLocalPosition(pos);
}

void Bubble::SetLayer(int) {}

void Bubble::SetLayer(const std::string&, int) {}

void Bubble::AddChildObject(PoolItem, Vector3) {}

void Bubble::RemoveChildObject() { childObject = nullptr; }

void Bubble::RemoveAnimObject() { animObject = nullptr; }

void Bubble::RemoveAll(bool) {
    RemoveChildObject();
    RemoveAnimObject();
}

void Bubble::RemoveRotateBorders() { borderRotate.clear(); }

void Bubble::CheckRemoveItem() {}

void Bubble::AddForce(float force, Vector2 forceDirect, float timeRun, bool isDelay, bool isBullet) {
    if (!allowForce || timeRun <= 0.0f) return;
    Vector2 dir = forceDirect;
    if (useFixDirect) {
        // Turn back by the bubble's own rotation so the body moves in screen space.
        float a = -euler.z * engine::math::kDeg2Rad;
        dir = {forceDirect.x * std::cos(a) - forceDirect.y * std::sin(a),
               forceDirect.x * std::sin(a) + forceDirect.y * std::cos(a)};
    }
    timeShake = timeRun;
    speed = force;
    direct = dir;
    gForce = -2.0f * force / timeRun;
    if (!running && gameObject().activeInHierarchy()) shakeBubble = StartCoroutine(ShakeRoutine(isDelay, isBullet));
}

void Bubble::ForceNearCell() {}

void Bubble::StopShake() {
    if (!running) return;
    StopCoroutine(shakeBubble);
    running = false;
    if (ball) ball->SetLocalPosition(ballStartPos);
}

engine::Routine Bubble::ShakeRoutine(bool isDelay, bool isBullet) {
    running = true;
    if (isDelay) co_await engine::WaitSeconds(delay);
    ForceNearCell();
    const Vector3 rest = ballStartPos;
    int counter = 0;
    while (std::fabs(speed) > minSpeed) {
        float timer = 0.0f;
        while (true) {
            timer += engine::Time::deltaTime();
            float s = speed * timer + 0.5f * gForce * timer * timer;
            if (counter < 2) s *= isBullet ? 0.5f : 0.75f;
            bool backThroughRest = timer > 0.5f * timeShake && (s > 0) == (gForce > 0) && s != 0.0f;
            float limit = (counter < 2 && !isBullet) ? 0.65f : 0.5f;
            Vector2 offset = direct * s;
            if (backThroughRest || offset.Length() > limit || timer >= timeShake) break;
            if (ball) ball->SetLocalPosition(rest + Vector3(offset, 0.0f));
            co_await engine::WaitFrame();
        }
        speed *= counter == 2 ? friction * 0.5f : friction;
        if (ball) ball->SetLocalPosition(rest);
        gForce = -gForce;
        speed = -speed;
        timeShake = gForce != 0.0f ? -2.0f * speed / gForce : 0.0f;
        ++counter;
    }
    if (ball) ball->SetLocalPosition(rest);
    speed = 0.0f;
    direct = {};
    running = false;
}

void Bubble::Drop(Vector2 pos, float maxDropTime, bool addForce, float dropDelay) {
    StopShake();
    RemoveRotateBorders();
    if (dropDelay > 0.0f) {
        StartCoroutine(DelayedDrop(pos, maxDropTime, addForce, dropDelay));
    } else {
        StartDrop(pos, maxDropTime, addForce);
    }
}

engine::Routine Bubble::DelayedDrop(Vector2 pos, float maxDropTime, bool addForce, float dropDelay) {
    co_await engine::WaitSeconds(dropDelay);
    StartDrop(pos, maxDropTime, addForce);
}

void Bubble::StartDrop(Vector2, float, bool) { CheckRemoveItem(); }

void Bubble::Effect(bool, int) {
    CheckRemoveItem();
    ReturnToPool();
}

void Bubble::EffectWithSpecificType(BubbleType kind, BubbleColor colour) {
    ShowBurstEffect(kind, colour);
    ReturnToPool();
}

void Bubble::EffectWithDelayReturnBall(float delayTime) { StartCoroutine(DelayedReturn(delayTime)); }

engine::Routine Bubble::DelayedReturn(float delayTime) {
    co_await engine::WaitSeconds(delayTime);
    CheckRemoveItem();
    ReturnToPool();
}

engine::Routine Bubble::ScaleAndDisable() { co_return; }

void Bubble::ReturnToPool() { SetActive(false); }

void Bubble::ShowBurstEffect(BubbleType, BubbleColor) {}

void Bubble::PlayBurstSound() {}

void Bubble::Reset(bool resetScale) {
    inFlashList = false;
    onBatFlying = false;
    idHandle = 0;
    useFixDirect = false;
    visited = visitedRocket = visitedArrow = false;
    euler = {};
    if (thisT) {
        thisT->SetLocalRotation(0.0f);
        Vector3 p = thisT->localPosition();
        thisT->SetLocalPosition({p.x, p.y, 0.0f});
    }
    preSwitchColor = BubbleColor::None;
    twoColor = BubbleColor::None;
    timePoison = nullptr;
    rotBubble = nullptr;
    bubbleStar = nullptr;
    bubbleBog = nullptr;
    bubbleArrow = nullptr;
    bubbleSpit = nullptr;
    bubbleMirror = nullptr;
    rotMouseBubble = nullptr;
    bubbleHang7 = nullptr;
    (void)resetScale;
}

void Bubble::RemapReferences(const engine::CloneMap& map) {
    ball = map.Map(ball);
    ballCol = map.Map(ballCol);
    render = map.Map(render);
    meshRender = map.Map(meshRender);
    childMeshRender = map.Map(childMeshRender);
    thisT = map.Map(thisT);
    textMeshValue = map.Map(textMeshValue);
    bubbleDoubleShield = map.Map(bubbleDoubleShield);
    animObject = map.Map(animObject);
    childObject = map.Map(childObject);
}

void Bubble::OnDisable() { running = false; }

}  // namespace hexpop
