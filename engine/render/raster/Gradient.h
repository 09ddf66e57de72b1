#pragma once
#include <initializer_list>
#include <vector>

#include "engine/core/Vector.h"

namespace engine::raster {

// Colour ramp over t in [0, 1]. Stops are interpolated in premultiplied space,
// so a stop fading to transparent does not drag in the transparent stop's colour.
class Gradient {
public:
    struct Stop {
        float t;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Stop> stops);
    explicit Gradient(std::vector<Stop> stops);
    // Two-stop ramp.
    Gradient(Color from, Color to);

    // t outside [0, 1] takes the end colour. An empty gradient is transparent.
    Color Sample(float t) const;

private:
    std::vector<Stop> stops_;
};

}  // namespace engine::raster
