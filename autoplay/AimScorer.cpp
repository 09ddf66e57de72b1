#include "autoplay/AimScorer.h"

#include <algorithm>
#include <cstdlib>

namespace autoplay {
namespace {

// Nearest target bubble to a cell, in grid steps; a large number when there is none.
int DistanceToNearestTarget(const BoardSnapshot& board, hexpop::Vec2 cell) {
    int best = 1000;
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.cols(); ++c) {
            const auto& b = board.At(r, c);
            if (b.occupied && ShotPredictor::IsTarget(b.type)) best = std::min(best, AimScorer::CellDistance(cell, {r, c}));
        }
    }
    return best;
}

}  // namespace

int AimScorer::CellDistance(hexpop::Vec2 a, hexpop::Vec2 b) {
    // Doubled x positions make both row parities comparable; each row step covers one half column.
    int ax = 2 * a.C + (a.R % 2);
    int bx = 2 * b.C + (b.R % 2);
    int dr = std::abs(a.R - b.R);
    int dx = std::abs(ax - bx);
    return dr + std::max(0, (dx - dr) / 2);
}

float AimScorer::ScoreNoLanding() { return -50.0f; }

float AimScorer::Score(const BoardSnapshot& before, hexpop::Vec2 cell, const ShotOutcome& outcome,
                       const Context& context) {
    float score = 0;
    const bool buddyLevel = context.mode == hexpop::ModeGame::FreeTheBuddies;
    const int removed = outcome.burst + outcome.dropped;

    // Breaking a shield or a two-colour bubble is half a burst; new bubbles undo bursts;
    // an Artist's paint is a match waiting for the next shots.
    score += 5.0f * static_cast<float>(outcome.converted) - 10.0f * static_cast<float>(outcome.added) +
             3.0f * static_cast<float>(outcome.repainted);
    if (removed > 0) {
        score += 10.0f * static_cast<float>(outcome.burst) + 16.0f * static_cast<float>(outcome.dropped);
    } else {
        // A miss: better next to its own colour (a match later) and high up (the field stays short).
        score += -8.0f + 4.0f * static_cast<float>(outcome.sameNeighbours);
        int before_lowest = before.LowestRow();
        if (cell.R > before_lowest) score -= 6.0f * static_cast<float>(cell.R - before_lowest);
        if (cell.R >= context.dangerRow - 1) score -= 25.0f;
    }

    if (buddyLevel) {
        score += 150.0f * static_cast<float>(outcome.targetsFreed);
        if (context.targetsLeft > 0 && outcome.targetsFreed >= context.targetsLeft) score += 2000.0f;
        // Digging towards the buddies pays off even before one is freed.
        int distance = DistanceToNearestTarget(before, cell);
        if (distance < 1000) score += std::max(0.0f, 12.0f - 2.0f * static_cast<float>(distance)) * (removed > 0 ? 1.5f : 0.5f);
    } else {
        if (outcome.remaining == 0) score += 2000.0f;
    }
    // Among equals, prefer cells higher up.
    score -= 0.05f * static_cast<float>(cell.R);
    return score;
}

}  // namespace autoplay
