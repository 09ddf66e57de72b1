#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Icons drawn over a bubble to mark its special power: star, arrow (pointing
// right; turn it for the other directions), lightning, water drop and rocket.
class OverlayArt {
public:
    static Canvas Star();
    static Canvas Arrow();
    static Canvas Lightning();
    static Canvas WaterDrop();
    static Canvas Rocket();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
