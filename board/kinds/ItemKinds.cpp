// What every item does as its bubble leaves, the switches that toggle at each turn end
// and the cobweb that protects its bubble once.
#include "board/kinds/ItemKinds.h"

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/KindIndex.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "foundation/BubbleManager.h"
#include "presentation/PoolObj.h"

namespace hexpop {

namespace plain_item {
// Empty handlers for items with nothing to do, so that a kind's handler can be called without a
// test for null, as CheckRemoveItem does.
void Attached(Bubble&, Item&) {}
void Leaves(Bubble&, Item&) {}
}  // namespace plain_item

void GameController::CheckRemoveItem(Bubble& bubble) {
    // Both pointers are copied into the list before a handler runs, so a handler may clear the
    // bubble's slot without upsetting the loop.
    for (Item* item : {bubble.staticItem, bubble.movingItem}) {
        if (item) ItemKindOf(item->type).leaves(bubble, *item);
    }
}

namespace item_kind {

namespace {
constexpr int kLeavingSortingOrder = 11;
}  // namespace

// The item must be one of the bubble's two: if it is not the moving one, the static slot is
// cleared. From then on the item no longer depends on the bubble and goes back to the pool by
// itself when its flight ends.
void ItemLeavesBoard(Bubble& bubble, Item& item, engine::Vector3 to, float seconds, float jumpPower) {
    (&item == bubble.movingItem ? bubble.movingItem : bubble.staticItem) = nullptr;
    engine::Transform* root = bubble.transform().parent();
    // The item moves up to the bubble's parent, so it can fly on whatever becomes of the bubble.
    item.transform().SetParent(root, true);
    if (item.render) item.render->SetSortingOrder(kLeavingSortingOrder);
    if (item.skeletonAnim) item.skeletonAnim->SetSortingOrder(kLeavingSortingOrder);
    Item* leaving = &item;
    // Captures the item and not the bubble, which may be gone by then. The pool is looked up at
    // the end of the flight because it may no longer exist.
    auto back = [leaving] {
        if (PoolObj::instance) PoolObj::instance->SetItem(leaving);
    };
    // A positive jump power gives an arc, zero a straight move.
    engine::TweenPtr tween = jumpPower > 0.0f ? engine::Tweens::Jump(item.transform(), to, jumpPower, 1, seconds)
                                              : engine::Tweens::Move(item.transform(), to, seconds);
    tween->OnComplete(back);
}

void CreatureAttached(Bubble&, Item& item) { item.PlayIdle(true); }

// ---- switches -----------------------------------------------------------------------------------

void SwitchAttached(Bubble& bubble, Item& item) {
    // A switched bubble sits a little smaller inside its switch.
    if (bubble.render) bubble.render->transform().SetLocalScale({0.9f, 0.9f, 1.0f});
    item.PlayClip(item.type == ItemType::SwitchOn ? "Idle_after" : "Idle_before", true);
}

namespace {

void Toggle(Item& item, const BubbleManager* catalogue) {
    // Read before the type changes, since the clips below are chosen by the old state: a switch
    // that was on plays Close and then loops Idle_before, the same idle SwitchAttached gives an
    // off switch.
    const bool wasOn = item.type == ItemType::SwitchOn;
    const ItemType now = wasOn ? ItemType::SwitchOff : ItemType::SwitchOn;
    if (catalogue) {
        item.iData = catalogue->GetItemData(static_cast<int>(now));
        // Without an animated object the switch shows its state by its picture.
        if (!item.skeletonAnim && item.render && !item.iData.sprite.empty()) {
            item.render->SetSprite(engine::SpriteLibrary::Load(item.iData.sprite));
        }
    }
    // The type flips even without a catalogue; iData and the picture then stay as they were.
    item.type = now;
    if (!item.skeletonAnim) return;
    item.skeletonAnim->SetAnimation(0, wasOn ? "Close" : "Open", false);
    item.skeletonAnim->AddAnimation(0, wasOn ? "Idle_before" : "Idle_after", true, 0.0f);
}

}  // namespace

void UpdateSwitchBubble(BoardContext& board) {
    // Switches off the screen stay as they are.
    for (Bubble* bubble : board.Kinds().Snapshot(KindList::Switch)) {
        if (board.At(bubble->row, bubble->col) != bubble || !Item::IsSwitch(bubble->staticItem)) continue;
        // Rows beyond MinRow are left out as well as those outside the band.
        if (!board.InBand(*bubble) || bubble->row > board.MinRow()) continue;
        Toggle(*bubble->staticItem, board.Catalogue());
    }
}

// ---- the cobweb ---------------------------------------------------------------------------------

void PlayCobweb(Bubble& bubble, const char* clip) {
    if (!PoolObj::instance) return;
    engine::Object* web = PoolObj::instance->GetObj(PoolItem::CobwebEffect);
    if (!web) return;
    web->transform().SetParent(bubble.ball ? bubble.ball : &bubble.transform(), false);
    // Position and rotation are set anew at each use, because a pooled web may still have those of
    // its last one.
    web->transform().SetLocalPosition({0, 0, -0.06f});
    web->transform().SetLocalRotation(0.0f);
    auto* skeleton = web->GetComponentInChildren<engine::SkeletonAnimation>(true);
    // Half a second is the fallback when the web has no skeleton or the clip reports no length;
    // otherwise the web is kept for as long as its clip plays.
    float seconds = 0.5f;
    if (skeleton) {
        skeleton->SetAnimation(0, clip, false);
        if (skeleton->Duration(clip) > 0.0f) seconds = skeleton->Duration(clip);
    }
    PoolObj::instance->SetObj(web, seconds);
}

void PlayCobwebDisappear(Bubble& bubble) { PlayCobweb(bubble, "Disappear"); }

}  // namespace item_kind

}  // namespace hexpop
