// End of a bubble's life on the board: falling out of it (Drop) or bursting (Effect).
#include "board/GameController.h"
#include "board/Item.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleCollider.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "foundation/EnumNames.h"
#include "presentation/PoolObj.h"
#include "shooter/GunController.h"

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
    // Bog and rot-mouse bubbles jump out instead of falling; their kinds hook in here.
    if (bubbleBog || rotMouseBubble) return;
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
    const int value = static_cast<int>(bData.valueBad);
    switch (type) {
        case BubbleType::Normal:
        case BubbleType::ChangeBubble2:
            // A Hang7 branch on it is removed with its leaf effect once Hang7 lands.
            if (gameObject().activeInHierarchy()) StartCoroutine(ScaleAndDisable());
            break;
        case BubbleType::Buddy:
            if (gameCtr) gameCtr->CollectBuddy(this);
            break;
        case BubbleType::IceBuddy:
            PlayBurstSound();
            if (gameCtr) gameCtr->CollectIceBuddy(this);
            break;
        case BubbleType::AddStep5:
            ShowBurstEffect(type, bData.color);
            ReturnToPool();
            if (gunCtr) gunCtr->UpdateMoveWithEffect(value);
            PlayBurstSound();
            break;
        case BubbleType::Poison:
        case BubbleType::AddStep:
        case BubbleType::NormalAddStep5:
        case BubbleType::StepBubble:
            PlayBurstSound();
            ShowBurstEffect(type, bData.color);
            ReturnToPool();
            if (gunCtr) gunCtr->UpdateMoveWithEffect3(this, value);
            break;
        case BubbleType::DoubleNormal:
            PlayBurstSound();
            ShowBurstEffect(BubbleType::Normal, bData.color);
            ShowBurstEffect(BubbleType::DoubleNormal, bData.color);
            ReturnToPool();
            break;
        case BubbleType::Mirror:
            PlayBurstSound();
            ShowBurstEffect(type, BubbleColor::None);
            ReturnToPool();
            break;
        default:
            // Kinds with their own ending (RocketBuddy, BellCat, Bog, TimePoison, Hang7, Star,
            // the arrows, RotMouse, BubbleAddBubble2, CreateBubble, Random) take over here as
            // they land; until then they burst like any other kind.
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
    const int value = static_cast<int>(bData.valueBad);
    switch (type) {
        case BubbleType::Normal:
            break;
        case BubbleType::Poison:
        case BubbleType::AddStep:
        case BubbleType::NormalAddStep5:
            PlayBurstSound();
            ShowBurstEffect(type, bData.color);
            ReturnToPool();
            if (gunCtr) gunCtr->UpdateMoveWithEffect3(this, value);
            return;
        default:
            // BubbleAddBubble2 adds its two bubbles here once it lands.
            PlayBurstSound();
            break;
    }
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
