#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The flying target's parts (Sprites/Goals/FlyingTarget/): a small ghost with wings
// inside a glass bubble, drawn upright.
class FlyingTargetArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
