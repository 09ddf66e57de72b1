#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The pieces of the map screen's popups and top bar (Sprites/MapPopup/): the title
// ribbon, the close button, the chest's progress bar and its marks, the gift badge, the
// pointing finger, the stage behind the helper, the sound and music switches and the
// small round buttons of the top bar. Same candy look as the interface pieces.
class MapPopupArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
