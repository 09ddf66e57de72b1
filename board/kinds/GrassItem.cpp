// Grass over a bubble: it grows when the board is built and is cut by play beside it
// (the cutting itself is the board's CutGrass; here is what the grass shows).
#include <algorithm>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/ItemKinds.h"
#include "bubble/Bubble.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/GameDefine.h"
#include "presentation/PoolObj.h"

namespace hexpop::item_kind {

void InitListGrassBubble(BoardContext& board) {
    const std::vector<Bubble*> grass = board.Kinds().Snapshot(KindList::Grass);
    if (grass.empty()) return;
    board.PlaySound(TypeAudio::Eff_Flower);
    // Grass far above the view is already grown; the rest grows in view.
    const int grown = std::max(0, board.MinRow() - GameDefine::MAX_BOTTOM_ROW - 6);
    for (Bubble* bubble : grass) {
        Item* item = bubble->staticItem;
        if (!Item::IsGrass(item)) continue;
        item->SetActive(true);
        if (grown > 0 && bubble->row <= grown) {
            item->PlayClip("idle", true);
            continue;
        }
        item->PlayClip("active", false);
        if (item->skeletonAnim) item->skeletonAnim->AddAnimation(0, "idle", true, 0.0f);
    }
}

void GrassLeaves(Bubble& bubble, Item&) {
    if (!PoolObj::instance) return;
    engine::Object* leaves = PoolObj::instance->GetObj(PoolItem::GrassBreak);
    if (!leaves) return;
    leaves->transform().SetParent(bubble.transform().parent(), true);
    leaves->transform().SetPosition(bubble.transform().position());
    PoolObj::instance->SetObj(leaves, 0.8f);
    if (bubble.gameCtr) bubble.gameCtr->PlaySound(TypeAudio::Eff_Flower);
}

}  // namespace hexpop::item_kind
