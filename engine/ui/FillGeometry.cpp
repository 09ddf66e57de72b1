/*
 * Computes the polygon left visible when a rectangle is filled by a fraction, and the area of a
 * polygon. Straight fills shorten the rectangle from one side. A partial radial fill is built on
 * the square from -1 to 1 and then stretched to the rectangle, which keeps the proportions of the
 * area.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// The point where a ray from the centre of the square [-1, 1]^2 leaves it.
Vector2 OnSquare(float degrees) {
    float r = degrees * math::kDeg2Rad;
    Vector2 d{std::cos(r), std::sin(r)};
    float t = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
    return d * t;
}

// For origin 2, clockwise, amount 0.25, the sweep runs from 90 to 0 degrees and passes the corner
// at 45. The points are (0,0), (0,1), (1,1), (1,0), a quarter of the square.
std::vector<Vector2> Radial(const Rect& rect, int origin, bool clockwise, float amount) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
    float end = start + sweep;

    std::vector<Vector2> square{{0, 0}, OnSquare(start)};
    // Corners strictly inside the sweep, in sweep order.
    for (int k = -8; k <= 8; ++k) {
        // Negating k makes the corners descend for a clockwise sweep. The strict comparisons keep
        // a corner that coincides with either end from being added twice.
        float corner = 45.0f + 90.0f * static_cast<float>(clockwise ? -k : k);
        bool inside = clockwise ? (corner < start && corner > end) : (corner > start && corner < end);
        if (inside) square.push_back(OnSquare(corner));
    }
    square.push_back(OnSquare(end));

    std::vector<Vector2> out;
    Vector2 c = rect.center();
    for (Vector2 p : square) out.push_back({c.x + p.x * rect.width * 0.5f, c.y + p.y * rect.height * 0.5f});
    return out;
}
}  // namespace

std::vector<Vector2> FillGeometry::Polygon(const Rect& rect, FillMethod method, int origin, bool clockwise,
                                           float amount) {
    amount = math::Clamp01(amount);
    if (amount <= 0.0f || rect.IsEmpty()) return {};
    Rect r = rect;
    switch (method) {
        case FillMethod::Horizontal:
            r.width = rect.width * amount;
            if (origin == 1) r.x = rect.xMax() - r.width;
            break;
        case FillMethod::Vertical:
            r.height = rect.height * amount;
            if (origin == 1) r.y = rect.yMax() - r.height;
            break;
        case FillMethod::Radial360:
            // A full circle needs no fan and falls through to the whole rectangle.
            if (amount < 1.0f) return Radial(rect, origin, clockwise, amount);
            break;
    }
    return {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
}

// Uses the shoelace formula; the absolute value makes the winding direction irrelevant.
float FillGeometry::Area(const std::vector<Vector2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

}  // namespace engine
