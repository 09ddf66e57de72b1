#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Bubbles whose kind must read at a glance: iron, rainbow, bomb, water ball,
// and the ice shell drawn over a bubble.
class SpecialBubbleArt {
public:
    static Canvas Iron();
    static Canvas Rainbow();
    static Canvas Bomb();
    static Canvas WaterBall();
    static Canvas IceShell();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
