#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The three in-board boosters (Sprites/Boosters/): their balls, the booster bar, and the
// pieces of their clearing effects.
class BoosterArt {
public:
    static void Generate(SpriteOutput& out);

    static Canvas RainbowBall();
    static Canvas WaterBall();
    static Canvas LightningBall();
    static Canvas BarPiece(Color top, Color bottom, Color rim);
};

}  // namespace artgen
