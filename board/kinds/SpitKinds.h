#pragma once
// The spit bubbles, which push the row beside them at the end of each turn.
#include "board/kinds/KindRow.h"
#include "board/kinds/PlainKinds.h"

namespace hexpop::spit_kind {

void PlacedSpit(BoardContext&, Bubble&, int r, int c);
void SwitchedToSpit(BoardContext&, Bubble&);
void BurstSpit(Bubble&);

// At level start the spits above the visible rows go to sleep.
void InitSpitBubbles(BoardContext&);
// The turn end: each spit in view pushes the run of bubbles beside it one cell on and
// spits a new bubble into the freed cell.
void UpdateSpitBubbles(BoardContext&);

inline constexpr BubbleKindRow kSpitLeft{.type = BubbleType::SpitLeft, .name = "SpitLeft", .list = KindList::Spit,
                                         .colour = true, .normalColour = true, .placed = PlacedSpit,
                                         .switchedTo = SwitchedToSpit, .burst = BurstSpit};
inline constexpr BubbleKindRow kSpitRight{.type = BubbleType::SpitRight, .name = "SpitRight",
                                          .list = KindList::Spit, .colour = true, .normalColour = true,
                                          .placed = PlacedSpit, .switchedTo = SwitchedToSpit, .burst = BurstSpit};

}  // namespace hexpop::spit_kind
