#pragma once
// The rotating mice, which turn the ring of bubbles around them.
#include <vector>

#include "board/kinds/KindRow.h"

namespace hexpop::mouse_kind {

void InitRotMouseGroups(BoardContext&);
// The turn end: the mice turn (they set onUpdateRotMouse while turning).
void UpdateRotMouse(BoardContext&, const std::vector<Bubble*>& dropBatList);

inline constexpr BubbleKindRow kRotMouse{.type = BubbleType::RotMouse, .name = "RotMouse",
                                         .list = KindList::RotMouse, .rainbowTarget = true,
                                         .leavesByItself = true};

}  // namespace hexpop::mouse_kind
