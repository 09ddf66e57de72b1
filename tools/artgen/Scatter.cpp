/*
 * Fills a list with random points, restarting the shared generator from the given seed so that a
 * call can be repeated exactly.
 */
#include "tools/artgen/Scatter.h"

#include "engine/core/Random.h"

namespace artgen {

std::vector<ScatterPoint> Scatter(uint32_t seed, int count, float width, float height) {
    engine::Random::InitState(seed);
    std::vector<ScatterPoint> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ScatterPoint p;
        // The four draws must keep this order; an extra or swapped draw changes the points for
        // every seed.
        p.at.x = engine::Random::Range(0.0f, width);
        p.at.y = engine::Random::Range(0.0f, height);
        p.size = engine::Random::Value();
        p.shade = engine::Random::Value();
        points.push_back(p);
    }
    return points;
}

}  // namespace artgen
