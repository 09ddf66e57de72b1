/*
 * Gives all mirrors on the board one colour. Both public calls go through SwitchAll, which walks a
 * copy of the mirror list and passes each bubble still listed to SwitchColor. That writes the
 * colour into the bubble's data first, then updates the picture if there is a renderer.
 */
#include "board/kinds/MirrorKind.h"

#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/BubbleManager.h"

namespace hexpop::mirror_kind {

namespace {

constexpr float kColourlessAlpha = 0.45f;  // a mirror with nothing to copy looks blank

// The colour changes at once, so a match check sees it straight away.
void SwitchColor(Bubble& mirror, BubbleColor colour) {
    mirror.bData.color = colour;
    engine::SpriteRenderer* render = mirror.render;
    if (!render) return;
    if (colour != BubbleColor::None && mirror.bubbleManager) {
        const BubbleData record = mirror.bubbleManager->GetBubbleData(BubbleKey{BubbleType::Mirror, colour});
        // Without a sprite on record the old picture stays. For None it also stays, and just the
        // alpha drops to 0.45.
        if (!record.sprite.empty()) render->SetSprite(engine::SpriteLibrary::Load(record.sprite));
    }
    engine::Color tint = render->color();
    tint.a = colour == BubbleColor::None ? kColourlessAlpha : 1.0f;
    render->SetColor(tint);
}

void SwitchAll(BoardContext& board, BubbleColor colour) {
    for (Bubble* mirror : board.Kinds().Snapshot(KindList::Mirror)) {
        // The copy could still name a mirror that has left the live list during the walk.
        if (board.Kinds().Contains(KindList::Mirror, mirror)) SwitchColor(*mirror, colour);
    }
}

}  // namespace

void FirstInitMirrorBubbles(BoardContext& board, BubbleColor gunColour) { SwitchAll(board, gunColour); }

void UpdateMirrorBubbles(BoardContext& board, BubbleColor switchColor, bool /*isSwap*/) {
    SwitchAll(board, switchColor);
}

}  // namespace hexpop::mirror_kind
