#pragma once
// Fire and Bomb: they blow up the bubbles around them (two rings, one ring); specials in
// the blast stay, the chain that reached the blast has queued them already.
#include "board/kinds/KindRow.h"

namespace hexpop::special_kind {

void FireBubbleHandle(BoardContext&, int r, int c);
void BombBubbleHandle(BoardContext&, int r, int c);

}  // namespace hexpop::special_kind
