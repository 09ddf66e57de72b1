// End of a bubble's life on the board: falling out of it (Drop) or bursting (Effect).
#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleCollider.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "foundation/EnumNames.h"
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

void Bubble::StartDrop(Vector2 pos, float maxDropTime, bool addForce) {
    CheckRemoveItem();
    const ItemType item = staticItem ? staticItem->type : ItemType::None;
    if (item == ItemType::SwitchOff || item == ItemType::SwitchOn || item == ItemType::Ice ||
        type == BubbleType::DoubleNormal) {
        // Several such bubbles falling after one shot get distinct depths.
        engine::Transform& t = thisT ? *thisT : transform();
        Vector3 p = t.localPosition();
        p.z -= 0.2f * static_cast<float>(GameController::itemDropInTurn) + 0.2f;
        t.SetLocalPosition(p);
        ++GameController::itemDropInTurn;
    }
    // Bog and rot-mouse bubbles jump out instead of falling, as they do when they burst.
    if (kindPart && KindOf(type).leavesByItself) {
        KindOf(type).burst(*this);
        return;
    }
    if (!ballCol) {
        ReturnToPool();
        return;
    }
    if (maxDropTime != 0.0f) {
        ballCol->DropWithMaxTimeDestroy(pos, maxDropTime);
    } else {
        ballCol->Drop(pos, addForce);
    }
}

void Bubble::Effect(bool, int) {
    CheckRemoveItem();
    // A Grass item leaves its broken leaves behind; it hooks in here with the grass items.
    KindOf(type).burst(*this);
}

void Bubble::ScaleOutAndReturn() {
    // A Hang7 branch on it is removed with its leaf effect once Hang7 lands.
    if (gameObject().activeInHierarchy()) StartCoroutine(ScaleAndDisable());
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

void Bubble::EffectWithSpecificType(BubbleType kind, BubbleColor colour) { KindOf(type).burstAs(*this, kind, colour); }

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

void Bubble::ShowBurstEffect(BubbleType kind, BubbleColor colour) {
    if (gameCtr) gameCtr->ShowEffect(kind, colour, Pos());
}

void Bubble::PlayBurstSound() {
    if (gameCtr) gameCtr->PlaySound(bData.typeAudio);
}

void Bubble::PlaySound(const char* cue) {
    std::optional<TypeAudio> type = ParseTypeAudio(cue);
    if (type && gameCtr) gameCtr->PlaySound(*type);
}

}  // namespace hexpop
