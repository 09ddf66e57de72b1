#pragma once
// The hanging flowers (Hang7): anchors that hold the bubbles around them up and grow a
// leaf on each colour bubble beside them. A flower left with no neighbour bursts.
#include <vector>

#include "board/kinds/KindRow.h"

namespace hexpop::flower_kind {

// A shot that stays beside a flower shows a leaf growing towards it.
void ReactToInsert(BoardContext&, Vec2 cell, const std::vector<Bubble*>& nearInsert);
// A flower bursts by itself once it has lost every leaf (the floating check also asks
// that no bubble touches it).
bool FallsAlone(const Bubble& hang7);
// Every flower (or, with topRow above 2, those below topRow - 2) takes the colour
// bubbles beside it as leaves. firstTime: the flowers bloom (a webbed one buds).
void UpdateHang7Bubbles(BoardContext&, bool firstTime, int topRow);
// The bubble stops carrying its flower's leaf.
void ForgetLeaf(Bubble& leaf, bool withEffect);

void Placed(BoardContext&, Bubble&, int r, int c);
void SwitchedTo(BoardContext&, Bubble&);
void Leaving(BoardContext&, Bubble&, int r, int c);

inline constexpr BubbleKindRow kHang7{.type = BubbleType::Hang7, .name = "Hang7", .list = KindList::Hang7,
                                      .colour = true, .normalColour = true, .holdsItself = true,
                                      .placed = Placed, .switchedTo = SwitchedTo, .leaving = Leaving};

}  // namespace hexpop::flower_kind
