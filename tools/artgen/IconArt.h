#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The application's icon for the desktop: three bubbles of a hex cluster on a
// rounded tile, readable from 16 to 256 pixels.
class IconArt {
public:
    static constexpr int kSize = 256;
    static Canvas Icon();
    // The fullscreen switch of the settings: four corners pointing out.
    static Shape FullscreenCorners();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
