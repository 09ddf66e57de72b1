#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Colourless bubbles made of an element: fire, lightning, lava, a meteor, a cloud,
// the sky anchor and the nearly invisible air bubble.
class ElementBubbleArt {
public:
    static Canvas Fire();
    static Canvas Flash();
    static Canvas Volcano();
    static Canvas Meteor();
    static Canvas Cloud();
    static Canvas Sky();
    static Canvas Air();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
