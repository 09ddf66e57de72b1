#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The characters on the board: the buddy kitten trapped in a bubble (free it!)
// and the little ghost that has to be brought up to the top.
class CreatureArt {
public:
    static Canvas Buddy();
    static Canvas Ghost();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
