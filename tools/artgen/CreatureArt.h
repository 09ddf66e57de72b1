#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

struct KittenLook {
    Color fur, furDark, shadow, stripes, iris;
    static KittenLook Ginger();  // the buddy
};

// The characters on the board: the buddy kitten trapped in a bubble (free it!)
// and the little ghost that has to be brought up to the top.
class CreatureArt {
public:
    // The kitten alone on a clear cell, for every picture that holds a buddy.
    static Canvas Kitten(const KittenLook& look);
    static Canvas Buddy();
    // The kitten in a bubble of one of the seven colours.
    static Canvas ColourBuddy(Color base, Color shadow);
    static Canvas Ghost();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
