#pragma once
#include <array>

#include "engine/core/Vector.h"

namespace artgen {

struct BubbleColorArt {
    const char* name;  // lower-case colour name used in sprite names
    engine::Color base;
    engine::Color shadow;  // hue of the unlit side
};

// The seven bubble colours in the game's colour order (Blue 0 ... Brown 6).
const std::array<BubbleColorArt, 7>& BubbleColors();

}  // namespace artgen
