#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The tutorials' art: the pointing finger (Sprites/UI/tutorial_finger) and the pictures
// of the tutorial pages (Tutorials/<name>.png): the swap of the two waiting bubbles and
// the three boosters the helper hands over.
class TutorialArt {
public:
    static Canvas Finger();
    static void Generate(SpriteOutput& sprites, SpriteOutput& tutorials);
};

}  // namespace artgen
