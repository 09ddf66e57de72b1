#pragma once
// The time poison: a three-cell bubble that steals moves while it stands.
#include "board/kinds/KindRow.h"

namespace hexpop::time_poison_kind {

void Placed(BoardContext&, Bubble&, int r, int c);
void Leaving(BoardContext&, Bubble&, int r, int c);
// A burst beside it is an indirect hit.
void IndirectHit(BoardContext&, Bubble& timePoison);
// Whether it has been hit already this turn.
bool WasHit(const Bubble& timePoison);
// A loose time poison falls through its own behaviour.
void Fall(BoardContext&, Bubble& timePoison);
void UpdateTimePoisonBubbles(BoardContext&);

inline constexpr BubbleKindRow kTimePoison{.type = BubbleType::TimePoison, .name = "TimePoison",
                                           .list = KindList::TimePoison, .multiCell = true, .placed = Placed,
                                           .leaving = Leaving, .neighbourMatch = IndirectHit};

}  // namespace hexpop::time_poison_kind
