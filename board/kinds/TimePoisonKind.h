#pragma once
// The time poison: a three-cell bubble that steals moves while it stands.
#include "board/kinds/KindRow.h"

namespace hexpop::time_poison_kind {

void Placed(BoardContext&, Bubble&, int r, int c);
void Leaving(BoardContext&, Bubble&, int r, int c);
// A shot beside it costs it a life (one per turn); the last one sends it off the board.
void DirectHit(BoardContext&, Bubble& timePoison, Vec2 shotCell);
// A burst beside it is an indirect hit.
void IndirectHit(BoardContext&, Bubble& timePoison);
// Whether it has been hit already this turn.
bool WasHit(const Bubble& timePoison);
// A loose time poison leaves the board, freeing its reference cells, and flies off.
void Fall(BoardContext&, Bubble& timePoison);
void Burst(Bubble& timePoison);
void BurstAs(Bubble& timePoison, BubbleType kind, BubbleColor colour);
// The turn end: counters of the time poisons not hit this turn drop; at 0 one steals moves.
void UpdateTimePoisonBubbles(BoardContext&);

inline constexpr BubbleKindRow kTimePoison{.type = BubbleType::TimePoison, .name = "TimePoison",
                                           .list = KindList::TimePoison, .multiCell = true, .placed = Placed,
                                           .leaving = Leaving, .neighbourHit = DirectHit,
                                           .neighbourMatch = IndirectHit, .burst = Burst, .burstAs = BurstAs};

}  // namespace hexpop::time_poison_kind
