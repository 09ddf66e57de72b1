#pragma once
#include <algorithm>

#include "engine/core/Vector.h"

namespace engine {

// World-space axis-aligned box of a renderer (z kept for completeness; 2D tests use x and y).
struct Bounds {
    Vector3 center{};
    Vector3 extents{};  // half the size

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds MinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    // Overlap in the xy plane; touching edges count, like a camera edge that grazes a sprite.
    constexpr bool Intersects2D(const Bounds& o) const {
        return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y && max().y >= o.min().y;
    }
    constexpr bool Contains2D(Vector2 p) const {
        return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
    }
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        *this = MinMax(lo, hi);
    }
};

}  // namespace engine
