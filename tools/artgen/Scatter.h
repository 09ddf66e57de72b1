#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"

namespace artgen {

// Repeatable "random" placements for decoration (stars, bokeh): the same seed
// always gives the same points.
struct ScatterPoint {
    engine::Vector2 at;
    float size;   // 0..1, for the caller to scale
    float shade;  // 0..1, for brightness or colour choice
};

std::vector<ScatterPoint> Scatter(uint32_t seed, int count, float width, float height);

}  // namespace artgen
