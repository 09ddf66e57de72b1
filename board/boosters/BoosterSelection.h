#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "foundation/Vec2.h"

namespace hexpop {

class Bubble;
class GameController;

// What each in-board booster would clear, worked out from the board alone (no border,
// no pool), so the aiming highlight and the clear on firing read the same answer.
namespace booster_selection {

// First row of the band a booster reaches: twelve rows above the lowest occupied row.
int WindowTopRow(const GameController& board);

// The bubble a rainbow or a lightning aims at when its path ended beside the landing
// cell without touching one: of the six cells around `cell`, the bubble whose cell
// centre lies nearest to `endPoint` (world units; the first found on a tie).
Bubble* NearestAround(const GameController& board, Vec2 cell, engine::Vector2 endPoint);

// A bubble under a switched-off switch item stays out of every rainbow set.
bool IsLocked(const Bubble& bubble);

// True when aiming at `target` would select the same rainbow set as `selected`.
bool SameRainbowSet(const Bubble& target, const Bubble& selected);
// The rainbow's set for `target`: the target first, then every bubble of its colour (or
// of its rainbow-selectable kind) in the window, row by row from the top, left to right.
std::vector<Bubble*> RainbowSet(const GameController& board, Bubble& target);

// The row a lightning aimed at `target` clears: its row, the row below for a time poison.
int LightningRow(const Bubble& target);
// Every bubble of that row, left to right, each once.
std::vector<Bubble*> LightningSet(const GameController& board, const Bubble& target);

}  // namespace booster_selection
}  // namespace hexpop
