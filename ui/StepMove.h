#pragma once
#include "engine/core/Vector.h"

namespace hexpop {

// One queued move of the board: from where to where, and how long it takes.
struct StepMove {
    engine::Vector2 startPos;
    engine::Vector2 targetPos;
    float duration = 0;
};

}  // namespace hexpop
