/*
 * Places a point on the swap circle: zero is the top, positive angles run clockwise.
 */
#include "shooter/SwapMotion.h"

#include <cmath>

namespace hexpop {

engine::Vector2 SwapMotion::OnCircle(engine::Vector2 centre, float angle) {
    return centre + engine::Vector2{std::sin(angle), std::cos(angle)} * kRadius;
}

}  // namespace hexpop
