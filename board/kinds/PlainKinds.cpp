/*
 * Supplies hooks that do nothing and the basic ways a bubble bursts, which differ in whether a
 * sound plays and in the kind and colour the effect shows. The effect comes before ReturnToPool,
 * while the bubble still holds its type and colour.
 */
#include "board/kinds/PlainKinds.h"

#include "bubble/Bubble.h"

namespace hexpop::plain_kind {

void Placed(BoardContext&, Bubble&, int, int) {}
void SwitchedTo(BoardContext&, Bubble&) {}
void SwitchedFrom(BoardContext&, Bubble&) {}
void Leaving(BoardContext&, Bubble&, int, int) {}
void NeighbourHit(BoardContext&, Bubble&, Vec2) {}
void NeighbourMatch(BoardContext&, Bubble&) {}

// The freed bubble is a plain one in the colour kept in preSwitchColor, not the one in bData.
BreakResult BreaksInto(BoardContext&, const Bubble& bubble) {
    return {BubbleType::Normal, bubble.preSwitchColor};
}

void Burst(Bubble& bubble) {
    bubble.PlayBurstSound();
    bubble.ShowBurstEffect(bubble.type, bubble.bData.color);
    bubble.ReturnToPool();
}

void BurstAs(Bubble& bubble, BubbleType kind, BubbleColor colour) {
    bubble.PlayBurstSound();
    bubble.ShowBurstEffect(kind, colour);
    bubble.ReturnToPool();
}

void BurstFading(Bubble& bubble) { bubble.ScaleOutAndReturn(); }

void BurstAsQuietly(Bubble& bubble, BubbleType kind, BubbleColor colour) {
    bubble.ShowBurstEffect(kind, colour);
    bubble.ReturnToPool();
}

void BurstColourless(Bubble& bubble) {
    bubble.PlayBurstSound();
    bubble.ShowBurstEffect(bubble.type, BubbleColor::None);
    bubble.ReturnToPool();
}

}  // namespace hexpop::plain_kind
