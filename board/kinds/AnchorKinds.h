#pragma once
// Bubbles that hold themselves and what hangs from them: Sky and Gold.
#include "board/kinds/KindRow.h"
#include "board/kinds/NeighbourReactions.h"

namespace hexpop::anchor_kind {

// Gold: the sprite of its hits left and the bump of the bubble.
void ShowGoldLevel(BoardContext&, Bubble& gold);

inline constexpr BubbleKindRow kSky{.type = BubbleType::Sky, .name = "Sky", .list = KindList::Sky,
                                    .blocksBoardEnd = true, .holdsItself = true,
                                    .neighbourHit = neighbour_reaction::BreaksWithShot};
inline constexpr BubbleKindRow kGold{.type = BubbleType::Gold, .name = "Gold", .list = KindList::Gold,
                                     .blocksBoardEnd = true, .holdsItself = true};

}  // namespace hexpop::anchor_kind
