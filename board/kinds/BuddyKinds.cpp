#include "board/kinds/BuddyKinds.h"

#include "board/GameController.h"
#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/ColorBuddy.h"
#include "engine/core/Object.h"

namespace hexpop::buddy_kind {

void PlacedBuddy(BoardContext&, Bubble& bubble, int, int) { bubble.InitBuddyColor(); }

void BurstBuddy(Bubble& bubble) {
    if (bubble.gameCtr) bubble.gameCtr->CollectBuddy(&bubble);
}

void BurstIceBuddy(Bubble& bubble) {
    bubble.PlayBurstSound();
    if (bubble.gameCtr) bubble.gameCtr->CollectIceBuddy(&bubble);
}

void BellCatLeaving(BoardContext& board, Bubble& bubble, int, int) {
    CollectBellCat(board, bubble);
    board.ShowEffect(bubble.type, bubble.bData.color, bubble.Pos());
}

void IceBuddyShellBreaks(BoardContext& board, Bubble& bubble) {
    board.PlaySound(TypeAudio::Eff_MagicHat);
    board.ShowEffect(bubble.type, bubble.bData.color, bubble.Pos());
}

BreakResult IceBuddyBreaksInto(BoardContext&, const Bubble& bubble) {
    return {BubbleType::Buddy, bubble.preSwitchColor};
}

void CollectBellCat(BoardContext&, Bubble&) {
    // Filled by BellCat: the cat is collected once when it leaves the board.
}

void StartCollectAnimation(Bubble& buddy) {
    if (!buddy.animObject) return;
    if (ColorBuddy* picture = buddy.animObject->GetComponent<ColorBuddy>()) picture->StartCollectAnim();
}

void DressIceBuddyFlyer(engine::Object& flyer, const Bubble& iceBuddy) {
    ColorBuddy* picture = flyer.GetComponent<ColorBuddy>();
    if (!picture) return;
    picture->InitSkinData(iceBuddy.bData.color, BubbleType::Buddy);
    picture->StartCollectAnim();
}

}  // namespace hexpop::buddy_kind
