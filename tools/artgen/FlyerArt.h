#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// What flies over the board when a special goes off: the star's bees, the arrow
// bubble's crossbow, the rocket buddy's missile with its target marker and explosion,
// the group border, and the saucer that brings new bubbles from below. Each faces up
// (rotations turn it) and is cell-sized.
class FlyerArt {
public:
    static Canvas Bee();
    static Canvas Crossbow();
    // The ring an arrow bubble's crossbow sits in, notched towards `degrees` (0 = right, 90 = down).
    static Canvas CrossbowSeat(float degrees);
    static Canvas Missile();
    static Canvas TargetRingSmall();
    static Canvas TargetRingBig();
    static Canvas RotateBorder();
    static Canvas Explosion();
    static Canvas Ufo();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
