#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The owl character's parts (Sprites/Characters/Owl/): brown, and the snowy skin.
class OwlArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
