#pragma once
#include "engine/core/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during this frame, in screen pixels with y up.
struct Touch {
    int fingerId = -1;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame; zero on Began
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
