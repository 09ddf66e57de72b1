#pragma once
#include "tools/levelgen/GenRandom.h"
#include "tools/levelgen/HexGrid.h"
#include "tools/levelgen/LevelPlan.h"

namespace levelgen {

// Puts the level's buddies and its families' pieces on a painted board: in mirrored
// pairs, where each family reads best, keeping the colour of the pocket they sit in.
class KindPlacer {
public:
    static void Place(HexGrid& grid, const LevelPlan& plan, GenRandom& random);
    // Pieces a family gets on this level.
    static int PiecesOf(const KindFamily& family, const LevelPlan& plan);

private:
    static void PlaceFamily(HexGrid& grid, const KindFamily& family, int pieces, GenRandom& random);
    static void PlaceBuddies(HexGrid& grid, int count, GenRandom& random);
    static void KeepAGoal(HexGrid& grid);
};

}  // namespace levelgen
