#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The built-in advert panel: its card, the countdown ring and one picture per card of
// the game's own promotion (the chapters ahead, bouncing shots, the booster, stars).
class AdvertArt {
public:
    static Canvas Card();
    static Canvas Ring(bool back);
    static Canvas Chapters();
    static Canvas Bounce();
    static Canvas Booster();
    static Canvas Stars();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
