#pragma once
#include <vector>

#include "autoplay/BoardSnapshot.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace autoplay {

// What a shot of one colour landing in one cell would do to the board, tried out on a
// copy by the board's rules (TurnSimulation): its group, the specials it sets off, and
// what falls afterwards. A guide for choosing aims; the board itself decides.
struct ShotOutcome {
    int burst = 0;          // bubbles burst by the group and the specials' areas
    int dropped = 0;
    int targetsFreed = 0;   // buddies among the burst and dropped bubbles
    int sameNeighbours = 0; // neighbours of the shot's colour (a later match)
    int remaining = 0;      // bubbles left afterwards
    int lowestRow = -1;     // lowest occupied row afterwards (-1: empty board)
    int specialsFired = 0;
    int converted = 0;      // shielded and two-colour bubbles that only changed
    int repainted = 0;      // bubbles an Artist gave the shot's colour
    int added = 0;          // bubbles the turn brings onto the board
};

class ShotPredictor {
public:
    ShotPredictor() = delete;

    // `cell` must be a usable free cell of the snapshot; otherwise nothing happens.
    static ShotOutcome Predict(const BoardSnapshot& board, hexpop::Vec2 cell, hexpop::BubbleColor color);
    // The connected cells of `color` (as main or second colour) that a bubble of that
    // colour at `cell` would join, the cell itself first (it need not be occupied).
    static std::vector<hexpop::Vec2> Group(const BoardSnapshot& board, hexpop::Vec2 cell, hexpop::BubbleColor color);
    // Kinds whose bursting or falling frees a target of the buddy levels.
    static bool IsTarget(hexpop::BubbleType type);
};

}  // namespace autoplay
