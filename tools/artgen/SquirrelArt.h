#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The squirrel character's parts (Sprites/Characters/Squirrel/): chestnut, and the red skin.
class SquirrelArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
