#pragma once
// What a bubble does when a shot lands beside it, for the kinds that share a reaction.
#include "board/kinds/KindRow.h"

namespace hexpop::neighbour_reaction {

// WoodBlock, BellCat, Sky, StepBubble: it breaks, and the shot beside it (unless already
// matched away) breaks with it.
void BreaksWithShot(BoardContext&, Bubble& self, Vec2 shotCell);
// Volcano, Meteor: the shot beside it bursts; the special fires through the chain.
void BurstsTheShot(BoardContext&, Bubble& self, Vec2 shotCell);

}  // namespace hexpop::neighbour_reaction
