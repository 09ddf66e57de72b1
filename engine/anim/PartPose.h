#pragma once
#include "engine/core/Vector.h"

namespace engine {

// Where a part is in the current frame, relative to its parent part.
struct PartPose {
    Vector2 position;
    float rotation = 0;  // degrees
    Vector2 scale{1, 1};
    float alpha = 1;
};

}  // namespace engine
