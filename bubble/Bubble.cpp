/*
 * Manages what a pooled bubble wears and carries: its sprite or animated object, a child object,
 * items and borders. SetSpriteData dresses it from a record, and AddChildObject adds a badge,
 * shield or crossbow. These extras are borrowed from the pool, so each has to go back before its
 * pointer is dropped. ReleaseToPool does that first and then calls Reset, which wipes the state of
 * play so that the next use of the bubble starts fresh.
 */
#include "bubble/Bubble.h"

#include "board/GameController.h"
#include "board/Item.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/BubbleCollider.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "foundation/BubbleManager.h"
#include "foundation/EnumNames.h"
#include "foundation/GameDefine.h"
#include "presentation/NumberBadgePrefab.h"
#include "presentation/PoolObj.h"

namespace hexpop {

using engine::Vector2;
using engine::Vector3;

// Falls back to the object's own transform, so it also works before Awake has filled thisT.
Vector2 Bubble::Pos() const { return thisT ? thisT->position().xy() : transform().position().xy(); }

Vector2 Bubble::LocalPos() const {
    return thisT ? thisT->localPosition().xy() : transform().localPosition().xy();
}

void Bubble::Awake() {
    if (!thisT) thisT = &transform();
    FindSceneServices();
}

void Bubble::SetSpriteData(const BubbleData& data) {
    bData = data;
    type = data.type;
    // The old animated object goes back first; its pointer is overwritten below, and it could not
    // be returned after that.
    RemoveAnimObject();
    if (data.useAnimObject && PoolObj::instance) {
        if (engine::Object* anim = PoolObj::instance->GetObj(data.animObjectType)) {
            // Clears the plain sprite, which would otherwise be drawn along with the animated
            // object.
            if (render) render->SetSprite(nullptr);
            anim->transform().SetParent(ball ? ball : thisT, false);
            anim->transform().SetLocalPosition({0, 0, 0});
            animObject = anim;
            meshRender = anim->GetComponentInChildren<engine::Renderer>();
            return;
        }
    }
    // A plain sprite; also the fallback when the animated object is not set up, so the
    // bubble is never invisible.
    if (!render) return;
    render->SetSprite(data.sprite.empty() ? nullptr : engine::SpriteLibrary::Load(data.sprite));
    engine::Transform& t = render->transform();
    Vector3 s = t.localScale();
    // The mirror is the sign of x, set from the absolute value so that repeated calls do not
    // toggle it: an x of -1 left by a flipped record becomes 1 for an unflipped one.
    s.x = data.flipX ? -std::fabs(s.x) : std::fabs(s.x);
    t.SetLocalScale(s);
}

void Bubble::SetPooledRecord(int ID) {
    // A record can be asked for before the services were found, so they are looked up once more.
    // If there is still no catalogue, the bubble keeps its present look.
    if (!bubbleManager) FindSceneServices();
    if (!bubbleManager) {
        engine::Log::Error("Bubble: no catalogue to show record " + std::to_string(ID));
        return;
    }
    SetSpriteData(bubbleManager->GetBubbleData(ID));
}

void Bubble::SetBubbleType(BubbleType) {
    // ChangeBubble2's skin is set up by its kind when it lands.
    if (ballCol) ballCol->EnableCollider(true);
    if (ball) ballStartPos = ball->localPosition();
}

void Bubble::SetActive(bool isActive) {
    // Returns early when nothing changes, so `running` is cleared only on a real switch to
    // inactive.
    if (gameObject().activeSelf() == isActive) return;
    gameObject().SetActive(isActive);
    if (!isActive) running = false;
}

// A bubble may be found through several cells; this is true only for the one in its row and col,
// which lets a scan count it once.
bool Bubble::IsMain(int r, int c) const { return row == r && col == c; }

ItemType Bubble::HaveItemType() const {
    // With both items present, the static one is reported.
    if (staticItem) return staticItem->type;
    if (movingItem) return movingItem->type;
    return ItemType::None;
}

void Bubble::SetEuler(Vector3 newEuler) {
    // Kept as a base angle: SetRotation adds it to later turns.
    euler = newEuler;
    useFixDirect = true;
    if (thisT) thisT->SetRotation(euler.z);
}

void Bubble::SetRotation(float degrees) {
    // With euler.z at 30, a call with 10 turns the bubble to 40. The ball is then set back to 0,
    // so it does not turn along with its parent.
    if (thisT) thisT->SetRotation(degrees + euler.z);
    if (ball) ball->SetRotation(0.0f);
}

// Sets z to 0; a caller that needs a depth must use the Vector3 overload.
void Bubble::SetLocalPos(Vector2 pos) { SetLocalPos(Vector3(pos, 0.0f)); }

void Bubble::SetLocalPos(Vector3 pos) {
    if (thisT) thisT->SetLocalPosition(pos);
}

// ---- sorting ----------------------------------------------------------------------------

namespace {
// Animated objects draw through their skeleton, which sorts all of its parts.
engine::SkeletonAnimation* SkeletonOf(engine::Object* o) {
    return o ? o->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
}
}  // namespace

void Bubble::SetLayer(int order) {
    // The casts give the list one element type. Parts the bubble does not have are null and are
    // skipped.
    for (engine::Renderer* r : {static_cast<engine::Renderer*>(render), meshRender, childMeshRender,
                                static_cast<engine::Renderer*>(textMeshValue),
                                static_cast<engine::Renderer*>(bubbleDoubleShield)}) {
        if (r) r->SetSortingOrder(order);
    }
    for (engine::Object* o : {animObject, childObject}) {
        if (engine::SkeletonAnimation* skeleton = SkeletonOf(o)) skeleton->SetSortingOrder(order);
    }
    // The part renderers of the special kinds' components and the items join with their kinds.
}

void Bubble::SetLayer(const std::string& layerName, int order) {
    for (engine::Renderer* r : {static_cast<engine::Renderer*>(render), meshRender, childMeshRender,
                                static_cast<engine::Renderer*>(textMeshValue),
                                static_cast<engine::Renderer*>(bubbleDoubleShield)}) {
        if (!r) continue;
        r->SetSortingLayerName(layerName);
        r->SetSortingOrder(order);
    }
    for (engine::Object* o : {animObject, childObject}) {
        if (engine::SkeletonAnimation* skeleton = SkeletonOf(o)) {
            skeleton->SetSortingLayerName(layerName);
            skeleton->SetSortingOrder(order);
        }
    }
}

// ---- child objects ----------------------------------------------------------------------

void Bubble::AddChildObject(PoolItem poolItem, Vector3 offset) {
    if (!PoolObj::instance) return;
    engine::Object* child = PoolObj::instance->GetObj(poolItem);
    if (!child) return;
    child->transform().SetParent(ball ? ball : thisT, false);
    child->transform().SetLocalPosition(offset);
    child->transform().SetLocalRotation(0.0f);
    // There is one slot, overwritten without a check, so an earlier child has to be removed before
    // another is added.
    childObject = child;
    switch (poolItem) {
        case PoolItem::Crossbow: {
            // Depends on `type`, so the record must be set before the crossbow is added. Kinds not
            // listed here keep angle 0.
            float angle = 0.0f;
            if (type == BubbleType::ArrowLeft) angle = 90.0f;
            if (type == BubbleType::ArrowRight) angle = -90.0f;
            if (type == BubbleType::ArrowLeftTop) angle = 30.0f;
            if (type == BubbleType::ArrowRightTop) angle = -30.0f;
            child->transform().SetLocalRotation(angle);
            childMeshRender = child->GetComponentInChildren<engine::Renderer>();
            break;
        }
        case PoolItem::DoubleNormalShield:
            bubbleDoubleShield = child->GetComponentInChildren<engine::SpriteRenderer>();
            if (bubbleDoubleShield) bubbleDoubleShield->SetSortingLayerName(GameDefine::SL_DEFAULT);
            break;
        default:
            // A number badge shows the bubble's counter; the counter kinds update it.
            if (auto* number = child->GetComponentInChildren<engine::TextRenderer>()) {
                textMeshValue = number;
                // The counter is cut to a whole number, so 2.9 shows as 2. It has to be set before
                // the badge is added, or the badge starts with the old value.
                SetTextMeshValue(NumberBadgePrefab::Text(poolItem, static_cast<int>(bData.valueBad)));
            }
            break;
    }
}

void Bubble::RemoveChildObject() {
    if (!childObject) return;
    engine::Object* child = childObject;
    // These pointers lead into the child, so they are dropped with it; the pool may hand the child
    // to another bubble.
    childObject = nullptr;
    childMeshRender = nullptr;
    bubbleDoubleShield = nullptr;
    textMeshValue = nullptr;
    if (PoolObj::instance) PoolObj::instance->SetObj(child);
}

void Bubble::RemoveAnimObject() {
    if (!animObject) return;
    engine::Object* anim = animObject;
    animObject = nullptr;
    meshRender = nullptr;
    kindPart = nullptr;  // the kind component lived on the animated object
    if (PoolObj::instance) PoolObj::instance->SetObj(anim);
}

void Bubble::RemoveAll(bool removeItem) {
    RemoveChildObject();
    RemoveAnimObject();
    // Legacy clip animations are removed by the kinds that add them.
    if (removeItem && PoolObj::instance) ReturnItems(*PoolObj::instance);
}

void Bubble::ReturnItems(PoolObj& pool) {
    // Walks over the addresses of the two fields, so that each can be emptied as its item is
    // handed back.
    for (Item** slot : {&staticItem, &movingItem}) {
        if (!*slot) continue;
        Item* item = *slot;
        *slot = nullptr;
        // Detached first, so the item does not stay a child of this bubble while it is in the
        // pool.
        item->transform().SetParent(nullptr, true);
        pool.SetItem(item);
    }
}

void Bubble::RemoveRotateBorders() {
    std::vector<engine::Object*> borders;
    // The swap empties the bubble's own list before the first border is handed back.
    borders.swap(borderRotate);
    for (engine::Object* border : borders) {
        if (!border) continue;
        border->transform().SetParent(nullptr, true);
        if (PoolObj::instance) PoolObj::instance->SetObj(border);
    }
}

void Bubble::CheckRemoveItem() {
    if (gameCtr) gameCtr->CheckRemoveItem(*this);
}

// ---- pool and reset ---------------------------------------------------------------------

void Bubble::ResetCollider() {
    if (ballCol) ballCol->Reset();
}

void Bubble::ResetAppearance() {
    if (render) {
        render->SetSortingLayerName(GameDefine::SL_DEFAULT);
        engine::Color c = render->color();
        // Only the alpha is restored, undoing a fade; the tint is kept.
        c.a = 1.0f;
        render->SetColor(c);
    }
    if (ball) {
        ball->SetLocalRotation(0.0f);
        ball->SetLocalScale({1, 1, 1});
        ball->SetLocalPosition({0, 0, 0});
    }
}

void Bubble::ReleaseToPool(PoolObj& pool) {
    // An Air bubble keeps its child object when it goes into the pool.
    if (childObject && type != BubbleType::Air) {
        engine::Object* child = childObject;
        childObject = nullptr;
        childMeshRender = nullptr;
        bubbleDoubleShield = nullptr;
        child->transform().SetParent(nullptr, true);
        pool.SetObj(child);
    }
    if (animObject && bData.useAnimObject) {
        engine::Object* anim = animObject;
        animObject = nullptr;
        meshRender = nullptr;
        anim->transform().SetParent(nullptr, true);
        pool.SetObj(anim);
    }
    ReturnItems(pool);
    if (branchObject) {
        branchObject->transform().SetParent(nullptr, true);
        pool.SetObj(branchObject);
        branchObject = nullptr;
    }
    listPreCacheBubbles.clear();
    RemoveRotateBorders();
    // Reset only forgets state and returns nothing to the pool, so it runs after the borrowed
    // objects have gone back.
    Reset(true);
    if (ballCol) ballCol->RemoveShadow();
}

// Clears what one stay on the board left behind. The record, the type, the row and column and the
// borrowed objects are not touched.
void Bubble::Reset(bool resetScale) {
    inFlashList = false;
    onBatFlying = false;
    idHandle = 0;
    useFixDirect = false;
    // A mark left set would hide the next bubble from searches that skip visited ones, such as the
    // star's.
    visited = visitedRocket = visitedArrow = collected = false;
    euler = {};
    if (thisT) {
        thisT->SetLocalRotation(0.0f);
        Vector3 p = thisT->localPosition();
        // Only the depth is put back; x and y stay where they are.
        thisT->SetLocalPosition({p.x, p.y, 0.0f});
    }
    preSwitchColor = BubbleColor::None;
    // A leftover second colour would make the next bubble match a colour it does not show.
    twoColor = BubbleColor::None;
    // Targets a Volcano or Meteor chose before it left are not the next bubble's.
    listPreCacheBubbles.clear();
    isScaling = false;
    // The kind has to bind its part again when the bubble is next placed, as PlacedStar does.
    kindPart = nullptr;
    rotBubble = nullptr;
    bubbleHang7 = nullptr;
    hang7Leaves.clear();
    if (resetScale && render) {
        // Scale 1, keeping the mirror of a flipped record (the pool skips the set-up
        // when the same record comes back).
        render->transform().SetLocalScale({bData.flipX ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
}

void Bubble::FindSceneServices() {
    ObjectInstanceManager* registry = ObjectInstanceManager::Get();
    if (!registry) return;
    // Only empty fields are filled, so repeated calls are harmless and a service already set is
    // kept. Without a registry the fields stay null and a later call can try again.
    if (!gameCtr) gameCtr = registry->gameController;
    if (!gunCtr) gunCtr = registry->gunController;
    if (!bubbleManager) bubbleManager = registry->bubbleManager;
}

void Bubble::RemapReferences(const engine::CloneMap& map) {
    // Scene services are found again by the clone when it wakes.
    gameCtr = nullptr;
    gunCtr = nullptr;
    // In a fresh clone these pointers still lead to the source's parts; the map swaps each for the
    // clone's own. A new field that points inside the bubble has to be added here too.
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
    branchObject = map.Map(branchObject);
}

// Covers a disable that does not come through SetActive.
void Bubble::OnDisable() { running = false; }

}  // namespace hexpop
