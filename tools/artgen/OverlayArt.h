#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Icons drawn over a bubble to mark its special power: star, arrow (pointing
// right unless turned: degrees clockwise on screen), lightning, water drop and rocket.
class OverlayArt {
public:
    static Canvas Star();
    static Canvas Arrow(float degrees = 0.0f);
    static Canvas Lightning();
    static Canvas WaterDrop();
    static Canvas Rocket();
    // The outer layer of a two-hit bubble: a glassy ring round the whole ball.
    static Canvas Shield();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
