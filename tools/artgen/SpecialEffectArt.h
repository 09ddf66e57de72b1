#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// What the active specials send over the board: the Flash's rocket (nose to the left,
// flame behind), a lava drop, a meteor with its tail, the Artist's paint splash.
class SpecialEffectArt {
public:
    static Canvas RocketFly();
    static Canvas VolcanoDrop();
    static Canvas MeteorFly();
    static Canvas ArtistSplash();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
