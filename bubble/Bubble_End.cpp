// End of a bubble's life on the board: falling out of it (Drop) or bursting (Effect).
#include "bubble/Bubble.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "presentation/PoolObj.h"

namespace hexpop {

using engine::Vector2;
using engine::Vector3;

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
    switch (type) {
        case BubbleType::Normal:
        case BubbleType::ChangeBubble2:
            if (gameObject().activeInHierarchy()) StartCoroutine(ScaleAndDisable());
            break;
        default:
            PlayBurstSound();
            ShowBurstEffect(type, bData.color);
            ReturnToPool();
            break;
    }
}

engine::Routine Bubble::ScaleAndDisable() {
    if (!gameObject().activeInHierarchy()) {
        ReturnToPool();
        co_return;
    }
    engine::Transform& t = thisT ? *thisT : transform();
    float elapsed = 0.0f;
    while (elapsed <= durationEffectOut) {
        float k = durationEffectOut > 0.0f ? engine::math::Clamp01(elapsed / durationEffectOut) : 1.0f;
        t.SetLocalScale(Vector3::Lerp({1, 1, 1}, targetScaleOut, k));
        co_await engine::WaitFrame();
        elapsed += engine::Time::deltaTime();
    }
    PlayBurstSound();
    ShowBurstEffect(BubbleType::Normal, bData.color);
    ReturnToPool();
}

void Bubble::EffectWithSpecificType(BubbleType kind, BubbleColor colour) {
    PlayBurstSound();
    ShowBurstEffect(kind, colour);
    ReturnToPool();
}

void Bubble::EffectWithDelayReturnBall(float delayTime) { StartCoroutine(DelayedReturn(delayTime)); }

engine::Routine Bubble::DelayedReturn(float delayTime) {
    co_await engine::WaitSeconds(delayTime);
    CheckRemoveItem();
    ReturnToPool();
}

void Bubble::ReturnToPool() {
    if (PoolObj::instance) {
        PoolObj::instance->SetBubble(this);
    } else {
        SetActive(false);
    }
}

void Bubble::ShowBurstEffect(BubbleType, BubbleColor) {
    // The effect controller shows the burst of (kind, colour) here once it lands.
}

void Bubble::PlayBurstSound() {
    // The sound player plays bData.typeAudio here once it lands.
}

}  // namespace hexpop
