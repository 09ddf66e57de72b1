#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The victory sequence: the glass pipe the shots left fill (with its mouth and the
// glowing star and crown above it), the ribbon, and the celebration scenery the camera
// travels to: sky, clouds, birds, the buddies' hill, the chest's island and the queen's stage.
class VictoryArt {
public:
    static Canvas PipeTube();
    static Canvas PipeFill();
    static Canvas PipeMouth();
    static Canvas StarGlow();
    static Canvas Crown(bool lit);
    static Canvas RibbonBody();
    static Canvas RibbonTail();
    static Canvas Sky();
    static Canvas Cloud();
    static Canvas Bird();
    static Canvas Hill();
    static Canvas Rainbow();
    static Canvas Island();
    static Canvas Stage();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
