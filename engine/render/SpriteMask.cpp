/*
 * Gives the axis-aligned world rectangle around a mask's transformed box, computed anew on each
 * call.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Affine2D.h"

namespace engine {

Rect SpriteMask::worldRect() const {
    Affine2D m = Affine2D::Of(transform());
    Vector2 h = size_ * 0.5f;
    Vector2 corners[4] = {m.Apply(center_ + Vector2{-h.x, -h.y}), m.Apply(center_ + Vector2{h.x, -h.y}),
                          m.Apply(center_ + Vector2{h.x, h.y}), m.Apply(center_ + Vector2{-h.x, h.y})};
    Vector2 lo = corners[0], hi = corners[0];
    // All four corners count because rotation can make any of them the extreme: a 2 by 2 box
    // turned 45 degrees spans about 2.83.
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace engine
