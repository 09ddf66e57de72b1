#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The level goal icons (Sprites/Goals/): free the buddies, clear every bubble,
// bring the ghost up. Interface scale, like the other icons.
class GoalArt {
public:
    static Canvas FreeBuddies();
    static Canvas ClearBubbles();
    static Canvas HelpGhost();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
