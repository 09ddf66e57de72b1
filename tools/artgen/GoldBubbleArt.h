#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The gold bubble takes three hits: one picture per number of hits left, more
// cracked each time (3 is whole, 0 is shattered).
class GoldBubbleArt {
public:
    static Canvas Gold(int hitsLeft);
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
