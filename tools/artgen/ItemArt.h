#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Board items drawn over a bubble's cell (Sprites/Items/): the bat and the frog
// that wander the board, the switch of a flash bubble (off and on) and the grass
// that grows over a bubble. The crabs have a file of their own.
class ItemArt {
public:
    static Canvas Bat();
    static Canvas Frog();
    static Canvas Switch(bool on);
    static Canvas Grass();
    // The leaf a hanging flower grows onto a bubble beside it.
    static Canvas Leaf();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
