/*
 * Bounds a possibly rotated element by the smallest and largest of its world corners.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask::worldRect() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    Vector2 corners[4];
    rt->GetWorldCorners(corners);
    // Starting from a real corner, not from zero, keeps the origin out of the bounds.
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace engine
