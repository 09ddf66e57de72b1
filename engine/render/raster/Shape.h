#pragma once
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/raster/Rect.h"

namespace engine::raster {

// A filled region described by its signed distance in pixels: negative inside,
// positive outside. Anti-aliasing comes from the distance: a pixel whose centre
// lies on the edge is half covered, one pixel further in it is fully covered.
class Shape {
public:
    using Distance = std::function<float(Vector2)>;

    Shape(Distance distance, Rect bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    float DistanceAt(Vector2 p) const { return distance_(p); }
    // Fraction of the pixel whose centre is p that the shape covers, 0..1.
    float CoverageAt(Vector2 p) const;
    // Everything the shape covers lies inside (pixels outside have coverage 0).
    const Rect& Bounds() const { return bounds_; }

    static Shape Circle(Vector2 centre, float radius);
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    // A band of `width` pixels centred on the circle of `radius`.
    static Shape Ring(Vector2 centre, float radius, float width);
    static Shape RoundedRect(Rect rect, float cornerRadius);
    // Any simple polygon, either winding.
    static Shape Polygon(std::vector<Vector2> points);
    // Star with `points` tips; rotation 0 puts a tip straight up.
    static Shape Star(Vector2 centre, float outerRadius, float innerRadius, int points, float rotationDegrees = 0);
    // Heart whose widest span is about `width` pixels, point downwards.
    static Shape Heart(Vector2 centre, float width);
    // A stroke with round caps between a and b.
    static Shape Segment(Vector2 a, Vector2 b, float width);
    // Round-capped stroke through the points.
    static Shape Polyline(const std::vector<Vector2>& points, float width);

    Shape Union(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    // The same shape turned by `degrees` (clockwise on screen) around `pivot`.
    Shape Rotated(Vector2 pivot, float degrees) const;
    // Pushes the edge outwards by `amount` (inwards when negative); outward growth rounds the corners.
    Shape Grown(float amount) const;

private:
    Distance distance_;
    Rect bounds_;
};

}  // namespace engine::raster
