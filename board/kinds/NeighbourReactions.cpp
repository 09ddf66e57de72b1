/*
 * Reactions to a landed shot: BreaksWithShot removes the bubble beside it as well as the shot,
 * BurstsTheShot the shot alone, and both skip a shot cell that is already empty.
 */
#include "board/kinds/NeighbourReactions.h"

#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"

namespace hexpop::neighbour_reaction {

namespace {
void BurstShot(BoardContext& board, Vec2 shotCell) {
    if (Bubble* shot = board.At(shotCell.R, shotCell.C)) board.BurstAndRemove(*shot);
}
}  // namespace

void BreaksWithShot(BoardContext& board, Bubble& self, Vec2 shotCell) {
    board.BurstAndRemove(self);
    BurstShot(board, shotCell);
}

void BurstsTheShot(BoardContext& board, Bubble&, Vec2 shotCell) { BurstShot(board, shotCell); }

}  // namespace hexpop::neighbour_reaction
