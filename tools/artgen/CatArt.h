#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The cat character's parts (Sprites/Characters/Cat/), ginger like the buddy,
// plus the witch skin (black fur, pointed hat) and the princess crown.
class CatArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
