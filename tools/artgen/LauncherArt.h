#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The launcher at the bottom of the board (a base and a barrel that turns on its
// pivot), the dots of the aiming line and the ring that marks the landing cell.
// All at the board's scale, so the loaded bubble fits the base's socket.
class LauncherArt {
public:
    static Canvas Base();
    static Canvas Barrel();
    static Canvas AimDot();
    static Canvas LandingRing();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
