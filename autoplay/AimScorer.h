#pragma once
#include "autoplay/BoardSnapshot.h"
#include "autoplay/ShotPredictor.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace autoplay {

// How much the bot likes the outcome of a shot. Bigger is better; only the order matters.
class AimScorer {
public:
    struct Context {
        hexpop::ModeGame mode = hexpop::ModeGame::FreeTheBuddies;
        int targetsLeft = 0;    // buddies still to free (buddy levels)
        int dangerRow = 10;     // landing at or below this row brings the field close to the launcher
    };

    AimScorer() = delete;

    // `before` is the board the shot lands on; `cell` the landing cell.
    static float Score(const BoardSnapshot& before, hexpop::Vec2 cell, const ShotOutcome& outcome,
                       const Context& context);
    // A shot that bursts in the air without landing.
    static float ScoreNoLanding();

    // Rows and columns between two cells, counted the way the hexagonal grid steps.
    static int CellDistance(hexpop::Vec2 a, hexpop::Vec2 b);
};

}  // namespace autoplay
