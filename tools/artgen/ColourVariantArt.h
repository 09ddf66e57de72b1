#pragma once
#include "tools/artgen/ArtKit.h"
#include "tools/artgen/Palette.h"

namespace artgen {

// Coloured kinds whose whole ball looks different, not just a mark on top.
class ColourVariantArt {
public:
    // Chrome-like ball that reflects a horizon: it takes the colour of the next shot.
    static Canvas Mirror(const BubbleColorArt& colour);
    // A hanging flower: seven glossy petals of the colour around a golden heart.
    static Canvas HangFlower(const BubbleColorArt& colour);
    // Ball with a seam across it; its second colour comes as a separate overlay.
    static Canvas TwoColorBase(const BubbleColorArt& colour);
    // The lower right half of a ball in the second colour, lit like the base it covers.
    static Canvas TwoColorHalf(const BubbleColorArt& colour);
    // A smaller ball inside a glassy shield shell: the first match only breaks the shell.
    static Canvas Shielded(const BubbleColorArt& colour);
};

}  // namespace artgen
