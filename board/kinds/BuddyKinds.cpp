/*
 * Hands freed buddies over to the goal and dresses the pictures that fly there. Plain and ice
 * buddies go through the bubble's game controller when they burst. A cat can arrive by leaving the
 * board or by bursting, so CollectBellCat guards itself with the bubble's collected flag and takes
 * the picture away from the bubble before sending it off.
 */
#include "board/kinds/BuddyKinds.h"

#include "board/GameController.h"
#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleBellCat.h"
#include "bubble/ColorBuddy.h"
#include "engine/core/Transform.h"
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

// The shell gives way to a Buddy in preSwitchColor, not in the colour the ice bubble holds in
// bData.
BreakResult IceBuddyBreaksInto(BoardContext&, const Bubble& bubble) {
    return {BubbleType::Buddy, bubble.preSwitchColor};
}

void PlacedBellCat(BoardContext&, Bubble& bubble, int, int) {
    auto* picture = bubble.animObject ? bubble.animObject->GetComponent<BubbleBellCat>() : nullptr;
    bubble.kindPart = picture;
    // The cell's own ID tells a cat without its air bubble; the record is the plain cat's.
    if (picture) picture->InitBellCat(bubble.cellID);
}

void BurstBellCat(Bubble& bubble) {
    if (bubble.gameCtr) bubble.gameCtr->CollectBellCat(&bubble);
}

void CollectBellCat(BoardContext& board, Bubble& bellCat) {
    // A second call returns here, so one cat gives one goal entry and one sound.
    if (bellCat.collected) return;
    bellCat.collected = true;
    engine::Object* flyer = bellCat.animObject;
    if (flyer) {
        if (auto* picture = flyer->GetComponent<BubbleBellCat>()) picture->PlayCollectAnimation();
        flyer->transform().SetParent(nullptr, true);
        // The picture now belongs to the flight; clearing these pointers keeps the bubble from
        // touching it when it is ended or reused.
        bellCat.animObject = nullptr;
        bellCat.meshRender = nullptr;
        bellCat.kindPart = nullptr;
    }
    // Without its picture the cat still counts, or the goal could never be reached.
    board.SendToGoal(flyer, bellCat.transform().position(), true);
    board.PlaySound(TypeAudio::Eff_BuddyRescue);
}

void StartCollectAnimation(Bubble& buddy) {
    if (!buddy.animObject) return;
    if (ColorBuddy* picture = buddy.animObject->GetComponent<ColorBuddy>()) picture->StartCollectAnim();
}

void DressIceBuddyFlyer(engine::Object& flyer, const Bubble& iceBuddy) {
    ColorBuddy* picture = flyer.GetComponent<ColorBuddy>();
    if (!picture) return;
    // The skin is set up as a Buddy, so the flyer shows the freed buddy without its ice.
    picture->InitSkinData(iceBuddy.bData.color, BubbleType::Buddy);
    picture->StartCollectAnim();
}

}  // namespace hexpop::buddy_kind
