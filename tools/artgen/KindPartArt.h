#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The face parts the animated bubble kinds (bogs, spits) wear over their bubble picture
// (Sprites/Characters/Kinds/): an eye, a closed lid and a mouth.
class KindPartArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
