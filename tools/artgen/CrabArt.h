#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The three crabs that scuttle over the board, told apart by shell colour and
// claws: 1 red with round pincers, 2 orange and spotted, 3 blue with one big claw.
class CrabArt {
public:
    static Canvas Crab(int type);
};

}  // namespace artgen
