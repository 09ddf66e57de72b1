// In-place changes of kind (the only way a bubble on the grid becomes another kind) and
// the bookkeeping every bubble goes through when it leaves the grid.
#include <string>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "presentation/PoolObj.h"
#include "presentation/PooledItem.h"

namespace hexpop {

void GameController::SwitchItem(int r, int c, BubbleType newType, BubbleColor newColor, ItemType itemType,
                                bool removeItem) {
    Bubble* bubble = At(r, c);
    if (!bubble) {
        engine::Log::Warning("Error SwitchItem : Empty Grid");
        return;
    }
    const BubbleType oldType = bubble->type;
    const BubbleColor oldColor = bubble->bData.color;
    const Item* oldStatic = bubble->staticItem;
    const BubbleKindRow& oldKind = KindOf(oldType);

    // A bubble locked by a switch that is off keeps its shell.
    if (oldKind.lockedBySwitch && newType == BubbleType::Normal && Item::IsSwitchOff(oldStatic)) return;

    BoardContext board = Context();
    oldKind.switchedFrom(board, *bubble);
    if (!oldKind.keepsChildOnSwitch) bubble->RemoveAll(removeItem);  // an arrow keeps its crossbow
    if (Item::IsIce(bubble->staticItem)) {
        PlayCobwebDisappear(*bubble);
        DetachItem(*bubble, false);
    }

    bubble->SetSpriteData(bubbleManager->GetBubbleData(BubbleKey{newType, newColor}));
    turnTally.Switched({r, c}, oldType, oldColor, bubble->type, bubble->bData.color);
    if (itemType != ItemType::None) {
        const ItemData item = bubbleManager->GetItemData(static_cast<int>(itemType));
        AttachItem(*bubble, item);
    }
    KindOf(bubble->bData.type).switchedTo(board, *bubble);
    kinds.Reindex(*bubble);

    // Plaster over a buddy loses it for good.
    if (oldKind.freedAtBoardEnd && newType == BubbleType::Plaster) CheckGameOver(true);
}

void GameController::CheckRemoveBubble(BubbleType type, BubbleColor /*color*/, int r, int c) {
    if (Bubble* bubble = At(r, c)) {
        kinds.Forget(*bubble);
        ForgetHang7Leaf(*bubble);
        BoardContext board = Context();
        KindOf(type).leaving(board, *bubble, r, c);
    }
    if (lastBogBubble && lastBogBubble->row == r && lastBogBubble->col == c) lastBogBubble = nullptr;
}

// ---- items on bubbles ---------------------------------------------------------------------------------------
// The board puts items into a bubble's two slots itself: the bubble's own item slots
// arrive with the item kinds.

void GameController::AttachItem(Bubble& bubble, const ItemData& itemData) {
    if (itemData.type == ItemType::None || !PoolObj::instance) return;
    DetachItem(bubble, itemData.isMovingItem);
    Item* item = PoolObj::instance->GetItemAs<Item>(itemData.ID);
    if (!item) {
        engine::Log::Error("The item pool gave no item for ID " + std::to_string(itemData.ID));
        return;
    }
    if (item->iData.ID != itemData.ID || item->type != itemData.type) item->SetSpriteData(itemData);
    engine::Transform& body = bubble.ball ? *bubble.ball : bubble.transform();
    item->transform().SetParent(&body, false);
    item->transform().SetLocalPosition({0, 0, 0});
    item->transform().SetLocalScale({itemData.scale, itemData.scale, itemData.scale});
    item->SetPosOffset(itemData.posOffset);
    item->SetActive(true);
    item->SetLayer(itemData.layer);
    (itemData.isMovingItem ? bubble.movingItem : bubble.staticItem) = item;
    ItemKindOf(item->type).attached(bubble, *item);
}

void GameController::DetachItem(Bubble& bubble, bool moving) {
    Item*& slot = moving ? bubble.movingItem : bubble.staticItem;
    Item* item = slot;
    slot = nullptr;
    if (!item) return;
    item->transform().SetParent(nullptr, true);
    if (PoolObj::instance) PoolObj::instance->SetItem(item);
}

// ---- small visual steps shared by the rules ---------------------------------------------------------------

void GameController::CutGrass(Bubble& bubble) {
    DetachItem(bubble, false);
    kinds.Reindex(bubble);  // the cut grass leaves its list
    if (!PoolObj::instance) return;
    if (engine::Object* leaves = PoolObj::instance->GetObj(PoolItem::GrassBreak)) {
        leaves->transform().SetParent(&BoardRoot(), true);
        leaves->transform().SetPosition(engine::Vector3(bubble.Pos(), bubble.transform().position().z));
        PoolObj::instance->SetObj(leaves, 0.8f);
    }
}

void GameController::ShowEffect(BubbleType type, BubbleColor color, engine::Vector2 pos) const {
    if (links.showEffect) links.showEffect(type, color, pos);
}

void GameController::PlaySound(TypeAudio audio) const {
    if (links.playSound) links.playSound(audio);
}

}  // namespace hexpop
