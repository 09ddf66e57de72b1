/*
 * Builds shapes as pairs of a signed-distance closure and a bounding box. Primitives compute their
 * distance directly, while stars and hearts generate vertices for Polygon and segments go through
 * Polyline. Combining operations copy the closures of their operands and wrap them, so a result
 * doesn't depend on the operands' lifetime, but each layer adds a call per sample. Every change to
 * a distance has to keep the box large enough to hold all points with coverage above 0.
 */
#include "engine/render/raster/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {
namespace {

// Starts from the first point rather than from zero, otherwise the origin would be pulled into the
// box. No points give the default zero box.
Rect BoundsOf(const std::vector<Vector2>& points) {
    if (points.empty()) return {};
    Rect r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vector2 p : points) {
        r.x0 = std::min(r.x0, p.x);
        r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x);
        r.y1 = std::max(r.y1, p.y);
    }
    return r;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float lengthSq = ab.SqrLength();
    // Clamping t keeps the nearest point on the segment: for a (0,0), b (10,0) and p (13,4), t is
    // 1 and the distance 5. A zero-length segment uses t = 0 and measures to a.
    float t = lengthSq > 0 ? math::Clamp01(Vector2::Dot(p - a, ab) / lengthSq) : 0.0f;
    return (p - (a + ab * t)).Length();
}

// True distance to an ellipse with half-axes a and b (point relative to its centre).
// Filling relies on distances never changing faster than the point moves, which
// the usual "normalised radius over gradient" estimate breaks for thin ellipses,
// so this finds the closest point on the curve (a few fixed-point steps on its
// parameter, which converge quickly for any eccentricity).
float EllipseDistance(Vector2 p, float a, float b) {
    // The ellipse is symmetric about both axes, so the search runs in the positive quadrant only.
    float px = std::fabs(p.x), py = std::fabs(p.y);
    // Starts at the 45 degree parameter, with (tx, ty) as its cosine and sine.
    float tx = 0.70710678f, ty = 0.70710678f;
    for (int i = 0; i < 4; ++i) {
        float x = a * tx, y = b * ty;
        // (ex, ey) is the centre of curvature at the current curve point. Each step treats the
        // curve there as a circular arc, follows the direction from that centre towards p out to
        // the arc, and turns the hit back into a parameter.
        float ex = (a * a - b * b) * tx * tx * tx / a;
        float ey = (b * b - a * a) * ty * ty * ty / b;
        float rx = x - ex, ry = y - ey;
        float qx = px - ex, qy = py - ey;
        float r = std::sqrt(rx * rx + ry * ry);
        float q = std::max(std::sqrt(qx * qx + qy * qy), 1e-6f);
        tx = math::Clamp01((qx * r / q + ex) / a);
        ty = math::Clamp01((qy * r / q + ey) / b);
        float t = std::max(std::sqrt(tx * tx + ty * ty), 1e-6f);
        // Restores unit length, since only a unit (tx, ty) maps to a point on the ellipse.
        tx /= t;
        ty /= t;
    }
    float d = Vector2{px - a * tx, py - b * ty}.Length();
    // The length above has no sign; the implicit equation tells which side of the curve p is on.
    bool inside = (px * px) / (a * a) + (py * py) / (b * b) < 1.0f;
    return inside ? -d : d;
}

// One pixel of anti-aliasing ramp beyond the geometric edge.
constexpr float kEdgeMargin = 1.0f;

}  // namespace

// The ramp is one pixel wide across the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Shape::CoverageAt(Vector2 p) const { return math::Clamp01(0.5f - distance_(p)); }

Shape Shape::Circle(Vector2 centre, float radius) {
    return Shape([=](Vector2 p) { return (p - centre).Length() - radius; },
                 Rect{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}.Grown(kEdgeMargin));
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    // The distance code divides by both half-axes, so zero or negative radii are raised to a tiny
    // positive value.
    const float a = std::max(radii.x, 1e-3f), b = std::max(radii.y, 1e-3f);
    return Shape([=](Vector2 p) { return EllipseDistance(p - centre, a, b); },
                 Rect{centre.x - a, centre.y - b, centre.x + a, centre.y + b}.Grown(kEdgeMargin));
}

Shape Shape::Ring(Vector2 centre, float radius, float width) {
    float half = width * 0.5f;
    float outer = radius + half;
    // Folding the circle's distance with fabs makes both edges alike: radius 10 and width 4 give
    // -2 on the circle itself and 0 at 8 and 12 from the centre.
    return Shape([=](Vector2 p) { return std::fabs((p - centre).Length() - radius) - half; },
                 Rect{centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer}.Grown(kEdgeMargin));
}

Shape Shape::RoundedRect(Rect rect, float cornerRadius) {
    Vector2 centre{(rect.x0 + rect.x1) * 0.5f, (rect.y0 + rect.y1) * 0.5f};
    Vector2 half{(rect.x1 - rect.x0) * 0.5f, (rect.y1 - rect.y0) * 0.5f};
    // A radius beyond half the shorter side would make opposite corners overlap. The rect must not
    // be inverted, because std::clamp needs an upper limit of at least 0.
    float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    return Shape(
        [=](Vector2 p) {
            // Measures against the box shrunk by r, then subtracts r to round it. With half
            // (10,5), r = 2 and p 12 right of the centre, qx is 4 and qy -3, giving 4 + 0 - 2 = 2.
            float qx = std::fabs(p.x - centre.x) - half.x + r;
            float qy = std::fabs(p.y - centre.y) - half.y + r;
            float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
            // The middle term matters only inside the shrunken box, where outside is 0 and the
            // nearer side sets the depth.
            return outside + std::min(std::max(qx, qy), 0.0f) - r;
        },
        rect.Grown(kEdgeMargin));
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    // The bounds must be taken before the points are moved into the closure.
    Rect bounds = BoundsOf(points).Grown(kEdgeMargin);
    return Shape(
        [pts = std::move(points)](Vector2 p) {
            size_t n = pts.size();
            // Fewer than three points enclose nothing, so every sample is far outside and coverage
            // is 0.
            if (n < 3) return 1e9f;
            // Squared distances are compared in the loop, leaving a single square root for the
            // end.
            float best = (p - pts[0]).SqrLength();
            bool inside = false;
            // j trails i by one and starts at the last point, which closes the outline without a
            // repeated first point.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                Vector2 e = pts[j] - pts[i];
                Vector2 w = p - pts[i];
                float t = math::Clamp01(Vector2::Dot(w, e) / e.SqrLength());
                best = std::min(best, (w - e * t).SqrLength());
                // Crossing test on a horizontal ray: decides inside for either winding.
                bool c1 = p.y >= pts[i].y, c2 = p.y < pts[j].y, c3 = e.x * w.y > e.y * w.x;
                // An edge counts when it spans p.y in either direction and lies on the tested
                // side. The >= and < pair gives a vertex shared by two edges to just one of them,
                // so it can't toggle twice.
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
            }
            float d = std::sqrt(best);
            return inside ? -d : d;
        },
        bounds);
}

Shape Shape::Star(Vector2 centre, float outerRadius, float innerRadius, int points, float rotationDegrees) {
    std::vector<Vector2> vertices;
    // Each tip needs an outer and an inner vertex: 5 tips make 10 vertices, 36 degrees apart.
    // Fewer than 2 tips are treated as 2.
    int count = std::max(points, 2) * 2;
    for (int i = 0; i < count; ++i) {
        // With y growing downwards, -90 degrees points up, which is where the first outer vertex
        // goes.
        float angle = (rotationDegrees - 90.0f) * math::kDeg2Rad + math::kPi * static_cast<float>(i) / std::max(points, 2);
        float r = (i % 2 == 0) ? outerRadius : innerRadius;
        vertices.push_back({centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r});
    }
    return Polygon(std::move(vertices));
}

Shape Shape::Heart(Vector2 centre, float width) {
    // The classic parametric heart spans 32 units across and about 29 tall (y up).
    constexpr int kSteps = 96;
    // Units to pixels: a width of 64 gives a scale of 2.
    float scale = width / 32.0f;
    std::vector<Vector2> vertices;
    vertices.reserve(kSteps);
    for (int i = 0; i < kSteps; ++i) {
        float t = 2.0f * math::kPi * static_cast<float>(i) / kSteps;
        float s = std::sin(t);
        float x = 16.0f * s * s * s;
        float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // Shift so the heart's vertical middle sits at the centre (its span is about -17..12).
        vertices.push_back({centre.x + x * scale, centre.y - (y + 2.5f) * scale});
    }
    return Polygon(std::move(vertices));
}

Shape Shape::Segment(Vector2 a, Vector2 b, float width) {
    return Polyline({a, b}, width);
}

Shape Shape::Polyline(const std::vector<Vector2>& points, float width) {
    float half = width * 0.5f;
    Rect bounds = BoundsOf(points).Grown(half + kEdgeMargin);
    return Shape(
        [pts = points, half](Vector2 p) {
            if (pts.empty()) return 1e9f;
            // Starting from the first point lets a single-point line draw as a round dot.
            float best = (p - pts[0]).Length();
            for (size_t i = 1; i < pts.size(); ++i) best = std::min(best, SegmentDistance(p, pts[i - 1], pts[i]));
            // Taking half the width off the centre-line distance thickens the line evenly, which
            // also rounds its joints and ends.
            return best - half;
        },
        bounds);
}

Shape Shape::Union(const Shape& other) const {
    // The smaller distance is negative wherever either shape is.
    return Shape([a = distance_, b = other.distance_](Vector2 p) { return std::min(a(p), b(p)); },
                 Rect::Union(bounds_, other.bounds_));
}

Shape Shape::Intersect(const Shape& other) const {
    // The larger distance is negative only where both shapes are, so the overlap of the two boxes
    // is enough.
    return Shape([a = distance_, b = other.distance_](Vector2 p) { return std::max(a(p), b(p)); },
                 Rect::Intersection(bounds_, other.bounds_));
}

Shape Shape::Subtract(const Shape& other) const {
    // Negating b swaps its inside and outside. Cutting can't add area, so the first shape's box
    // still holds.
    return Shape([a = distance_, b = other.distance_](Vector2 p) { return std::max(a(p), -b(p)); }, bounds_);
}

Shape Shape::Rotated(Vector2 pivot, float degrees) const {
    float c = std::cos(degrees * math::kDeg2Rad), s = std::sin(degrees * math::kDeg2Rad);
    // Distances survive rotation, so sampling the original at the un-rotated point is exact.
    auto turn = [=](Vector2 p, float sign) {
        Vector2 d = p - pivot;
        return Vector2{pivot.x + d.x * c - sign * d.y * s, pivot.y + sign * d.x * s + d.y * c};
    };
    // The box turns forwards while samples turn backwards. Boxing the turned corners is loose but
    // sufficient: a 10 by 10 box at 45 degrees becomes about 14.1 wide.
    std::vector<Vector2> corners{turn({bounds_.x0, bounds_.y0}, 1), turn({bounds_.x1, bounds_.y0}, 1),
                                 turn({bounds_.x0, bounds_.y1}, 1), turn({bounds_.x1, bounds_.y1}, 1)};
    return Shape([a = distance_, turn](Vector2 p) { return a(turn(p, -1)); }, BoundsOf(corners));
}

Shape Shape::Grown(float amount) const {
    // Shrinking keeps the old box, which is larger than needed but still covers the shape.
    return Shape([a = distance_, amount](Vector2 p) { return a(p) - amount; },
                 amount > 0 ? bounds_.Grown(amount) : bounds_);
}

}  // namespace engine::raster
