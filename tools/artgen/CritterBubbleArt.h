#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Colourless bubbles with a creature in or on them: the two swamp eaters, the
// spinning mouse, the bell cat in its air bubble and the frozen buddy.
class CritterBubbleArt {
public:
    // Olive swamp blob with a wide hungry mouth.
    static Canvas Bog();
    // Dark mud monster with one big eye and a tongue: it swallows missed shots.
    static Canvas Bog2();
    static Canvas RotMouse();
    static Canvas BellCat();
    static Canvas IceBuddy();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
