#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Marks painted over a coloured ball to tell its kind, the same for all seven
// colours: the ball says "which colour", the mark says "what it does".
class KindMarkArt {
public:
    // A counter badge with the moves it gives: a round green badge, or a golden
    // burst for the bigger bonus.
    static Canvas StepBadge(const char* text, bool burst);
    // Toxic slime over the top of the ball and a little skull.
    static Canvas Poison();
    // A horseshoe magnet: it pulls two new bubbles onto the board.
    static Canvas Magnet();
    // A cheeky face that spits a bubble out to the left (mirror it for the right).
    static Canvas SpitFace();
    // A small rocket riding on the top right of a buddy bubble.
    static Canvas RocketBadge();
};

}  // namespace artgen
