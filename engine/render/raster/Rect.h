#pragma once
#include <algorithm>

namespace engine::raster {

// Axis-aligned box in pixel coordinates (y grows downwards, like the image rows).
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    constexpr bool Empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr Rect Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    static constexpr Rect Union(const Rect& a, const Rect& b) {
        return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    }
    static constexpr Rect Intersection(const Rect& a, const Rect& b) {
        return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    }
};

}  // namespace engine::raster
