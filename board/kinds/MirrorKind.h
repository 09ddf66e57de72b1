#pragma once
// The mirror: a bubble that takes the colour of the shot in the launcher, so a shot always
// matches the mirrors it lands beside.
#include "board/kinds/KindRow.h"

namespace hexpop::mirror_kind {

// Every mirror takes the colour of the shot in the launcher.
void FirstInitMirrorBubbles(BoardContext&, BubbleColor gunColour);
// The loaded shot changed (None while no plain shot is loaded).
void UpdateMirrorBubbles(BoardContext&, BubbleColor switchColor, bool isSwap);

}  // namespace hexpop::mirror_kind
