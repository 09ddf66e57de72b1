#pragma once
// The spit bubbles, which push the row beside them at the end of each turn.
#include "board/kinds/KindRow.h"

namespace hexpop::spit_kind {

void InitSpitBubbles(BoardContext&);
void UpdateSpitBubbles(BoardContext&);

inline constexpr BubbleKindRow kSpitLeft{.type = BubbleType::SpitLeft, .name = "SpitLeft", .list = KindList::Spit,
                                         .colour = true, .normalColour = true};
inline constexpr BubbleKindRow kSpitRight{.type = BubbleType::SpitRight, .name = "SpitRight",
                                          .list = KindList::Spit, .colour = true, .normalColour = true};

}  // namespace hexpop::spit_kind
