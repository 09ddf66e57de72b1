#pragma once
#include "tools/artgen/ArtKit.h"
#include "tools/artgen/Palette.h"

namespace artgen {

// Colourless bubbles that change the board by magic: the artist repaints, the
// change bubble cycles colours, the create bubble grows new ones, the random
// bubble could be anything, the step bubble gives moves.
class MagicBubbleArt {
public:
    static Canvas Artist();
    static Canvas ChangeBubble();
    // The colour a ChangeBubble2 shows for the turn, with its arrows.
    static Canvas ChangeBubbleIn(const BubbleColorArt& colour);
    static Canvas CreateBubble();
    static Canvas Random();
    static Canvas StepBubble();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
