#pragma once
#include <vector>

#include "autoplay/BoardSnapshot.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace autoplay {

// What a plain shot of one colour landing in one cell would do to the board, by the
// rules of plain colour play: the connected group of the shot's colour bursts when it
// holds three bubbles (the shot included), then everything no longer hanging from the
// top (or from a bubble that holds itself) falls. Special kinds are read only by colour,
// so the prediction is a guide for choosing aims, not a second rule book.
struct ShotOutcome {
    int burst = 0;          // 0 when the group was too small
    int dropped = 0;
    int targetsFreed = 0;   // buddies among the burst and dropped bubbles
    int sameNeighbours = 0; // neighbours of the shot's colour (a later match)
    int remaining = 0;      // bubbles left afterwards
    int lowestRow = -1;     // lowest occupied row afterwards (-1: empty board)
};

class ShotPredictor {
public:
    ShotPredictor() = delete;

    // `cell` must be a usable free cell of the snapshot; otherwise nothing happens.
    static ShotOutcome Predict(const BoardSnapshot& board, hexpop::Vec2 cell, hexpop::BubbleColor color);
    // The connected cells of `color` that a bubble of that colour at `cell` would join,
    // the cell itself first (it need not be occupied).
    static std::vector<hexpop::Vec2> Group(const BoardSnapshot& board, hexpop::Vec2 cell, hexpop::BubbleColor color);
    // Kinds whose bursting or falling frees a target of the buddy levels.
    static bool IsTarget(hexpop::BubbleType type);
};

}  // namespace autoplay
