#pragma once
// The rotating mice, which turn the ring of bubbles around them.
#include <vector>

#include "board/kinds/KindRow.h"
#include "engine/core/Vector.h"

namespace hexpop::mouse_kind {

void InitRotMouseGroups(BoardContext&);
// The turn end: the mice turn (they set onUpdateRotMouse while turning), then the bats
// that lost their bubble this turn are flown to new hanging places.
void UpdateRotMouse(BoardContext&, const std::vector<Bubble*>& dropBatList);
// The cell one step clockwise round `center` from `current` (left, up-left, up-right,
// right, down-right, down-left, left), decided from the local positions.
Vec2 FindNewGridRotate(Vec2 current, engine::Vector2 localPos, Vec2 center, engine::Vector2 centerPos);

inline constexpr BubbleKindRow kRotMouse{.type = BubbleType::RotMouse, .name = "RotMouse",
                                         .list = KindList::RotMouse, .rainbowTarget = true,
                                         .leavesByItself = true};

}  // namespace hexpop::mouse_kind
