#pragma once
// Which cells each special reaches, read on a board snapshot with the board's own
// neighbour tables: the Flash row, the Fire and Bomb rings, the arrow lines and the
// colour sets of the Star and the Volcano. The bot predicts a turn with these; the board
// fires the same areas on the real bubbles.
#include <vector>

#include "autoplay/BoardSnapshot.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace autoplay::special_reach {

// Every occupied cell of row `r` but (r, c) itself, nearest first on each side.
std::vector<hexpop::Vec2> FlashRow(const BoardSnapshot&, int r, int c);
// The occupied cells of the six neighbours (`rings` 1) or of the 18 cells of two rings
// (`rings` 2), inner ring first.
std::vector<hexpop::Vec2> Rings(const BoardSnapshot&, int r, int c, int rings);
// Every occupied visible cell whose colour or second colour is `colour`, row by row.
std::vector<hexpop::Vec2> ColourSet(const BoardSnapshot&, hexpop::BubbleColor colour);
// The occupied cells on the line an arrow of `type` at (r, c) shoots along.
std::vector<hexpop::Vec2> ArrowLine(const BoardSnapshot&, hexpop::BubbleType type, int r, int c);
// Whether `type` is one of the four arrow kinds.
bool IsArrow(hexpop::BubbleType type);

}  // namespace autoplay::special_reach
