#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Colourless bubbles that change the board by magic: the artist repaints, the
// change bubble cycles colours, the create bubble grows new ones, the random
// bubble could be anything, the step bubble gives moves.
class MagicBubbleArt {
public:
    static Canvas Artist();
    static Canvas ChangeBubble();
    static Canvas CreateBubble();
    static Canvas Random();
    static Canvas StepBubble();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
