#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The treasure chest that stands for the clear-the-board goal (Sprites/Characters/Chest/):
// its box, its lid, and the gold that shows when it opens.
class ChestArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
