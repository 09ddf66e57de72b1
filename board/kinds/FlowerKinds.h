#pragma once
// The hanging flowers (Hang7): anchors that react to shots landing beside them.
#include <vector>

#include "board/kinds/KindRow.h"

namespace hexpop::flower_kind {

// Each Hang7 among the shot's neighbours reacts to the shot.
void ReactToInsert(BoardContext&, Vec2 cell, const std::vector<Bubble*>& nearInsert);
// A Hang7 whose branch is empty bursts when it has no neighbour at all. Until branches
// exist no flower bursts this way.
bool FallsAlone(const Bubble& hang7);

inline constexpr BubbleKindRow kHang7{.type = BubbleType::Hang7, .name = "Hang7", .list = KindList::Hang7,
                                      .colour = true, .normalColour = true, .holdsItself = true};

}  // namespace hexpop::flower_kind
