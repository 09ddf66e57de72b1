#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The seven colour bubbles and the clear glass bubble that specials sit in.
class BubbleArt {
public:
    static Canvas ColorBubble(Color base, Color shadow);
    static Canvas GlassBubble();
    // Glass drawn over something already on the canvas (a trapped creature, an icon).
    static void PaintGlass(Canvas& canvas);
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
