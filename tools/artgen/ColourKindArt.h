#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Every coloured kind in all seven colours (bubble_<kind>_<colour>) and the
// second-colour overlays of the two-colour bubbles (overlay_two_color_<colour>).
class ColourKindArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
