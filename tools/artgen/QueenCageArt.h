#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The goal figure of HelpGhostBuddied levels (Sprites/Goals/Queen/): the ghosts' queen
// in a golden birdcage, drawn as parts for her skeleton (cage back, queen, crown, arms,
// cage front and door).
class QueenCageArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
