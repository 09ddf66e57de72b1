#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Colourless obstacles: they block, spread or count down rather than match.
class ObstacleBubbleArt {
public:
    // A wooden hexagon block, not a ball: it never shakes or falls.
    static Canvas WoodBlock();
    // A cream ball taped over with two plasters.
    static Canvas Plaster();
    // A murky ball wrapped in smog.
    static Canvas Pollute();
    // A speckled egg with a first crack.
    static Canvas Egg();
    // A frozen ball with a snowflake: breaks into a plain bubble.
    static Canvas Ice();
    // Green toxin frozen inside an ice shell.
    static Canvas IceToxin();
    // A poisoned clock counting down.
    static Canvas TimePoison();
    // The bomb in toxic green with a skull.
    static Canvas BombPoison();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
