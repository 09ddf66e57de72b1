/*
 * Dresses one board item from an ItemData record and strips it again for the pool. SetSpriteData
 * stores the record and shows either an animated object borrowed from PoolObj or a plain sprite;
 * PlayClip and PlayIdle then drive the borrowed skeleton until SetSpriteData or ReleaseToPool
 * hands it back. The idle coroutine keeps its own copy of the skeleton pointer, so SetSpriteData,
 * PlayClip and ReleaseToPool all stop it through idle_.
 */
#include "board/Item.h"

#include <string>

#include "board/ObjectInstanceManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/BubbleManager.h"
#include "presentation/PoolObj.h"

namespace hexpop {

// Without a drawing child the item's own transform stands in, and offsets and rotations then move
// the whole item.
engine::Transform& Item::Body() { return item ? *item : transform(); }

void Item::SetSpriteData(const ItemData& data) {
    // Must come before the swap below: a cycle left running would go on playing clips on a
    // skeleton already handed back.
    if (idle_) StopCoroutine(idle_);
    idle_ = 0;
    iData = data;
    type = data.type;
    if (animObject && PoolObj::instance) {
        animObject->transform().SetParent(nullptr, true);
        PoolObj::instance->SetObj(animObject);
    }
    animObject = nullptr;
    skeletonAnim = nullptr;
    engine::Object* anim = data.useAnimObject && PoolObj::instance ? PoolObj::instance->GetObj(data.animObjectType)
                                                                   : nullptr;
    if (anim) {
        // Clears the sprite of the previous record, which would otherwise show together with the
        // skeleton.
        if (render) render->SetSprite(nullptr);
        anim->transform().SetParent(&Body(), false);
        anim->transform().SetLocalPosition({0, 0, 0});
        animObject = anim;
        skeletonAnim = anim->GetComponentInChildren<engine::SkeletonAnimation>(true);
    } else if (render) {
        // A plain sprite; also what shows when the animated object is not set up.
        render->SetSprite(data.sprite.empty() ? nullptr : engine::SpriteLibrary::Load(data.sprite));
    }
    Body().SetLocalRotation(static_cast<float>(data.rotation));
}

void Item::SetActive(bool isActive) {
    if (gameObject().activeSelf() != isActive) gameObject().SetActive(isActive);
    // Hiding also ends the running state, even if the object was already inactive; showing it does
    // not restore the flag.
    if (!isActive) running = false;
}

// SetSpriteData does not pass the order on to a newly borrowed skeleton, so set the layer after
// it.
void Item::SetLayer(int order) {
    if (render) render->SetSortingOrder(order);
    if (skeletonAnim) skeletonAnim->SetSortingOrder(order);
}

void Item::SetPosOffset(engine::Vector3 offset) { Body().SetLocalPosition(offset); }

// Puts the record's angle back, for instance after ResetAppearance has turned the drawing to 0.
void Item::ChangeRotation() { Body().SetLocalRotation(static_cast<float>(iData.rotation)); }

void Item::Reset() {
    itemSwitch = nullptr;
    itemCrab = nullptr;
    itemBat = nullptr;
    itemFrog = nullptr;
    itemGrass = nullptr;
}

// The idle cycle ends even when the clip is unknown; the skeleton then keeps the clip it was
// playing.
void Item::PlayClip(std::string_view clip, bool loop) {
    if (idle_) StopCoroutine(idle_);
    idle_ = 0;
    if (skeletonAnim && skeletonAnim->FindAnimation(clip)) skeletonAnim->SetAnimation(0, clip, loop);
}

int Item::IdleDraw(int from, int to) {
    // Unsigned arithmetic wraps modulo 2^32. The low 8 bits are dropped below because in such a
    // generator they repeat after short periods.
    idleSeed_ = idleSeed_ * 1664525u + 1013904223u;
    // For IdleDraw(2, 4) the divisor is 3, the remainder 0 to 2 and the result 2 to 4. `to` must
    // not be below `from`: to = from - 1 would divide by zero.
    return from + static_cast<int>((idleSeed_ >> 8) % static_cast<std::uint32_t>(to - from + 1));
}

void Item::PlayIdle(bool waitFirst) {
    // Also stops an earlier cycle, so repeated calls never leave two coroutines on one skeleton.
    PlayClip("idle", true);
    if (!skeletonAnim || !gameObject().activeInHierarchy()) return;
    if (type == ItemType::Frog || type == ItemType::Bat || type == ItemType::CrabType_1 ||
        type == ItemType::CrabType_2 || type == ItemType::CrabType_3) {
        idle_ = StartCoroutine(IdleCycle(waitFirst));
    }
}

engine::Routine Item::IdleCycle(bool waitFirst) {
    // Copied once, while `type` is read afresh on each round.
    engine::SkeletonAnimation* skeleton = skeletonAnim;
    auto play = [skeleton](const char* clip, bool loop) {
        skeleton->SetAnimation(0, clip, loop);
        return skeleton->Duration(clip);
    };
    // The draw of 0 to 5 gives 0.5 to 1.0 seconds; a 3 waits 0.8. The looping "idle" from PlayIdle
    // shows meanwhile.
    if (waitFirst) co_await engine::WaitSeconds(0.5f + 0.1f * static_cast<float>(IdleDraw(0, 5)));
    while (true) {
        if (type == ItemType::Frog) {
            // Waiting a multiple of the clip's length lets whole loops finish: a one-second "idle"
            // runs for 3 seconds before the croak or look.
            co_await engine::WaitSeconds(play("idle", true) * 3.0f);
            co_await engine::WaitSeconds(play(IdleDraw(0, 1) == 0 ? "idle_croak" : "idle_look", false));
        } else if (type == ItemType::Bat) {
            co_await engine::WaitSeconds(play("idle", true) * static_cast<float>(IdleDraw(2, 4)));
            // One result in three stretches once; the other two hang for one to three loops.
            if (IdleDraw(0, 2) == 0) {
                co_await engine::WaitSeconds(play("idle_stretch", false));
            } else {
                co_await engine::WaitSeconds(play("idle_hang", true) * static_cast<float>(IdleDraw(1, 3)));
            }
        } else {
            co_await engine::WaitSeconds(play("idle", true) * static_cast<float>(IdleDraw(3, 7)));
            co_await engine::WaitSeconds(play("idle_claws", false));
        }
    }
}

float Item::ClipDuration(std::string_view clip) const { return skeletonAnim ? skeletonAnim->Duration(clip) : 0.0f; }

void Item::SetPooledRecord(int ID) {
    ObjectInstanceManager* registry = ObjectInstanceManager::Get();
    if (!registry || !registry->bubbleManager) {
        engine::Log::Error("Item: no catalogue to show item record " + std::to_string(ID));
        return;
    }
    // Reached only with a catalogue; after the error above the item keeps its former record and
    // look.
    SetSpriteData(registry->bubbleManager->GetItemData(ID));
}

// Touches the drawing's pose, layer and alpha but not the record, whose rotation returns only with
// SetSpriteData or ChangeRotation.
void Item::ResetAppearance() {
    engine::Transform& body = Body();
    body.SetLocalRotation(0.0f);
    body.SetLocalScale({1, 1, 1});
    body.SetLocalPosition({0, 0, 0});
    if (render) {
        render->SetSortingLayerName("Default");
        render->SetAlpha(1.0f);
    }
}

void Item::ReleaseToPool(PoolObj& pool) {
    if (animObject && iData.useAnimObject) {
        animObject->transform().SetParent(nullptr, true);
        pool.SetObj(animObject);
    }
    animObject = nullptr;
    skeletonAnim = nullptr;
    running = false;
    crabMove = CrabMoveType::None;
    // Clearing skeletonAnim does not end the cycle, which holds its own pointer.
    if (idle_) StopCoroutine(idle_);
    idle_ = 0;
    // Tweens may run on the root or on the drawing; one left alive would keep moving the item
    // after its release.
    engine::TweenManager::Kill(&transform());
    engine::TweenManager::Kill(&Body());
    Reset();
}

// A clone must drive its own drawing and skeleton, not those of the object it was copied from.
void Item::RemapReferences(const engine::CloneMap& map) {
    item = map.Map(item);
    render = map.Map(render);
    animObject = map.Map(animObject);
    skeletonAnim = map.Map(skeletonAnim);
}

}  // namespace hexpop
