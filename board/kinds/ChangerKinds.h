#pragma once
// Bubbles that change the board around them at the end of a turn: the colour-changing
// ChangeBubble2, the bubble-growing CreateBubble and the magnet BubbleAddBubble2.
#include "board/kinds/KindRow.h"
#include "board/kinds/PlainKinds.h"

namespace hexpop::changer_kind {

void PlacedMagnet(BoardContext&, Bubble&, int r, int c);
void SwitchedToMagnet(BoardContext&, Bubble&);

void InitChangeBubble2Colors(BoardContext&);
// The turn end: new colours, new bubbles grown beside them.
void UpdateChangeBubble2Colors(BoardContext&);
void UpdateCreateBubbles(BoardContext&);

inline constexpr BubbleKindRow kChangeBubble2{.type = BubbleType::ChangeBubble2, .name = "ChangeBubble2",
                                              .list = KindList::ChangeBubble2, .rainbowTarget = true,
                                              .burst = plain_kind::BurstFading};
inline constexpr BubbleKindRow kCreateBubble{.type = BubbleType::CreateBubble, .name = "CreateBubble",
                                             .list = KindList::CreateBubble};

}  // namespace hexpop::changer_kind
