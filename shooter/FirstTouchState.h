#pragma once

namespace hexpop {

// How the current touch began: on the swap circle (In), aiming up, pulling back to aim
// down, or not (yet) an aim.
enum class FirstTouchState : int { In = 0, Up = 1, Down = 2, None = 3 };

}  // namespace hexpop
