#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The pieces only the map screen's popups and top bar have (Sprites/MapPopup/): the
// chest's progress bar and its marks, the gift badge, the stage behind the helper, the
// cover of a level without chest or helper, the update sign and the top bar's counters
// and round buttons. Frames, ribbons, buttons and switches are the level popups' own
// (Sprites/Popups/), so both screens look alike.
class MapPopupArt {
public:
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
