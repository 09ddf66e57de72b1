#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Particles for bursts and sparkles; white so effects can tint them.
class EffectArt {
public:
    static Canvas Spark();
    static Canvas Glow();
    static Canvas NoMatch();
    static Canvas Shade();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
