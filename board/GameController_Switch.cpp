// In-place changes of kind (the only way a bubble on the grid becomes another kind) and
// the bookkeeping every bubble goes through when it leaves the grid.
#include <algorithm>
#include <string>

#include "board/GameController.h"
#include "board/Item.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "presentation/PoolObj.h"
#include "presentation/PooledItem.h"

namespace hexpop {

namespace {

// Takes the first entry of `list` that stands at (r, c) out of the list.
void RemoveAt(std::vector<Bubble*>& list, int r, int c) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Bubble* b) { return b->row == r && b->col == c; });
    if (it != list.end()) list.erase(it);
}

void RemoveEntry(std::vector<Bubble*>& list, const Bubble* bubble) {
    auto it = std::find(list.begin(), list.end(), bubble);
    if (it != list.end()) list.erase(it);
}

bool IsArrow(BubbleType type) {
    return type == BubbleType::ArrowLeft || type == BubbleType::ArrowRight || type == BubbleType::ArrowLeftTop ||
           type == BubbleType::ArrowRightTop;
}

}  // namespace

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
    const ItemType oldMoving = bubble->movingItem ? bubble->movingItem->type : ItemType::None;

    // A bubble locked by a switch that is off keeps its shell.
    if ((oldType == BubbleType::Ice || oldType == BubbleType::TwoColor || oldType == BubbleType::Egg) &&
        newType == BubbleType::Normal && Item::IsSwitchOff(oldStatic)) {
        return;
    }

    // Shells that break leave their sound and their burst picture.
    auto breakShell = [&](TypeAudio sound) {
        PlaySound(sound);
        ShowEffect(oldType, oldColor, bubble->Pos());
    };
    switch (oldType) {
        case BubbleType::Ice: breakShell(TypeAudio::Eff_IceBreak); break;
        case BubbleType::Egg: breakShell(TypeAudio::Eff_EggCrack); break;
        case BubbleType::IceToxin: breakShell(TypeAudio::Eff_IronBreak); break;
        case BubbleType::IceBuddy: breakShell(TypeAudio::Eff_MagicHat); break;
        case BubbleType::Cloud: ShowEffect(oldType, BubbleColor::None, bubble->Pos()); break;
        case BubbleType::Random:
            PlaySound(TypeAudio::Eff_BoosterRainbow);
            PlayRandomBreak(*bubble);
            break;
        case BubbleType::DoubleNormal: PlaySound(TypeAudio::Eff_IceBreak); break;
        default: break;
    }
    if (!IsArrow(oldType)) bubble->RemoveAll(removeItem);  // an arrow keeps its crossbow

    if (removeItem) {
        if (MathUtils::IsFrogItem(oldMoving)) RemoveEntry(listFrogBubbles, bubble);
        if (MathUtils::IsCrabItem(oldMoving)) RemoveEntry(listCrabBubbles, bubble);
    }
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
    SetUpSwitchedKind(*bubble, r, c);

    if ((oldType == BubbleType::Buddy || oldType == BubbleType::RocketBuddy || oldType == BubbleType::BellCat) &&
        newType == BubbleType::Plaster) {
        CheckGameOver(true);
    }
}

void GameController::CheckRemoveBubble(BubbleType type, BubbleColor color, int r, int c) {
    Bubble* bubble = At(r, c);
    switch (type) {
        case BubbleType::TimePoison:
            RemoveAt(listTimePoisonBubbles, r, c);
            for (const Vec2& ref : MathUtils::GetRef(type, r, c)) {
                if (InGrid(ref.R, ref.C)) gridPath[Index(ref.R)][Index(ref.C)] = true;
            }
            break;
        case BubbleType::Hang7: RemoveAt(listHang7Bubbles, r, c); break;
        case BubbleType::AddStep5: RemoveAt(listAddStep5Bubbles, r, c); break;
        case BubbleType::SpitLeft:
        case BubbleType::SpitRight: RemoveAt(listSpitBubbles, r, c); break;
        case BubbleType::ArrowLeft:
        case BubbleType::ArrowRight:
        case BubbleType::ArrowLeftTop:
        case BubbleType::ArrowRightTop: RemoveAt(listArrowBubbles, r, c); break;
        case BubbleType::RotMouse: RemoveAt(listRotMouseBubbles, r, c); break;
        case BubbleType::Mirror: RemoveAt(listMirrorBubbles, r, c); break;
        case BubbleType::BellCat:
            if (bubble) {
                CollectBellCat(*bubble);
                ShowEffect(type, color, bubble->Pos());
            }
            break;
        case BubbleType::Plaster: RemoveAt(listPlasterBubbles, r, c); break;
        case BubbleType::BombPoison: RemoveAt(listBombPoisonBubbles, r, c); break;
        case BubbleType::Sky: RemoveAt(listSkyBubbles, r, c); break;
        case BubbleType::Gold: RemoveAt(listGoldBubbles, r, c); break;
        case BubbleType::ChangeBubble2: RemoveAt(listChangeBubble2s, r, c); break;
        case BubbleType::CreateBubble: RemoveAt(listCreateBubbleBubbles, r, c); break;
        default: break;
    }
    if (bubble) {
        if (bubble->staticItem && MathUtils::IsSwitchItem(bubble->staticItem->type)) {
            RemoveEntry(listSwitchBubbles, bubble);
        }
        if (bubble->movingItem && MathUtils::IsFrogItem(bubble->movingItem->type)) {
            RemoveEntry(listFrogBubbles, bubble);
        }
        if (bubble->movingItem && MathUtils::IsCrabItem(bubble->movingItem->type)) {
            RemoveEntry(listCrabBubbles, bubble);
        }
    }
    if (lastBogBubble && lastBogBubble->row == r && lastBogBubble->col == c) lastBogBubble = nullptr;
}

void GameController::CheckRemoveBubble(Bubble* bubble) {
    if (!bubble) return;
    for (auto* list : {&listTimePoisonBubbles, &listHang7Bubbles, &listAddStep5Bubbles, &listSpitBubbles,
                       &listArrowBubbles, &listRotMouseBubbles, &listMirrorBubbles, &listPlasterBubbles,
                       &listBombPoisonBubbles, &listSkyBubbles, &listGoldBubbles, &listChangeBubble2s,
                       &listCreateBubbleBubbles, &listSwitchBubbles, &listFrogBubbles, &listCrabBubbles}) {
        RemoveEntry(*list, bubble);
    }
    if (bubble->type == BubbleType::BellCat) CollectBellCat(*bubble);
    if (lastBogBubble == bubble) lastBogBubble = nullptr;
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
    (itemData.isMovingItem ? bubble.movingItem : bubble.staticItem) = item;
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
    RemoveEntry(listGrassBubbles, &bubble);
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
