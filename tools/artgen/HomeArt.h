#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The title screen (Sprites/Home/): the sky the camera glides down from, the meadow it
// lands on, the logo plate, the big play button and the loading screens' backdrop.
class HomeArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
