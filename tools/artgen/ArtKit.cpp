/*
 * Shared helpers for the art generators: a sprite description at cell scale, shadows, the common
 * icon look, and small pieces of geometry. Icons go through PaintIcon first and FinishIcon last,
 * since the shadow is made from the finished art.
 */
#include "tools/artgen/ArtKit.h"

#include <cmath>

namespace artgen {

SpriteInfo CellSprite(const char* name, const char* folder) {
    SpriteInfo info;
    info.name = name;
    info.folder = folder;
    info.pixelsPerUnit = kCellPixelsPerUnit;
    return info;
}

Canvas WithShadow(const Canvas& art, Vector2 offset, float softness, Color shadow) {
    // The result keeps the art's size, so the art must leave an empty margin for the shadow, or
    // the shadow is cut off at the edge.
    Canvas out(art.Width(), art.Height());
    out.Draw(art.Silhouette(shadow).Blurred(softness), static_cast<int>(std::lround(offset.x)),
             static_cast<int>(std::lround(offset.y)));
    out.Draw(art, 0, 0);
    return out;
}

void PaintIcon(Canvas& art, const Shape& shape, Color light, Color dark, Color outline) {
    const Rect& b = shape.Bounds();
    art.Fill(shape.Grown(3.0f), outline);
    art.Fill(shape, Paint::Linear({0, b.y0}, {0, b.y1}, Gradient{{0.0f, light}, {1.0f, dark}}));
    float midY = (b.y0 + b.y1) * 0.5f;
    // The gloss is the shape shrunk by 2.5 px and cut just above its middle, so it follows the
    // outline without touching it.
    Shape upper = shape.Grown(-2.5f).Intersect(Shape::RoundedRect({b.x0 - 2, b.y0 - 2, b.x1 + 2, midY - 1}, 0));
    art.Fill(upper, Paint::Linear({0, b.y0}, {0, midY}, Gradient{{0.0f, Color{1, 1, 1, 0.55f}}, {1.0f, Color{1, 1, 1, 0.1f}}}));
}

Canvas FinishIcon(const Canvas& art) { return WithShadow(art, {0, 3}, 4, Color{0.0f, 0.0f, 0.1f, 0.45f}); }

Shape MirroredX(const Shape& shape, float axisX) {
    const Rect& b = shape.Bounds();
    // Mirrors the query point instead of the shape, and holds its own copy of the shape. The
    // bounds swap sides: with the axis at 64, a span of 70 to 90 becomes 38 to 58.
    return Shape([shape, axisX](Vector2 p) { return shape.DistanceAt({2 * axisX - p.x, p.y}); },
                 {2 * axisX - b.x1, b.y0, 2 * axisX - b.x0, b.y1});
}

Vector2 OnCircle(Vector2 c, float r, float degrees) {
    float a = degrees * engine::math::kDeg2Rad;
    return {c.x + std::cos(a) * r, c.y + std::sin(a) * r};
}

}  // namespace artgen
