/*
 * Draws the facial features that creature art is put together from. The Paint functions fill
 * straight onto the caller's canvas, and later fills cover earlier ones, so dark bases come first
 * and glints last. SmileShape paints nothing: it returns a shape for the caller to fill in its own
 * colour.
 */
#include "tools/artgen/FaceKit.h"

#include <algorithm>

namespace artgen {

void PaintEye(Canvas& art, Vector2 at, float radius, Color iris) {
    art.Fill(Shape::Ellipse(at, {radius * 0.85f, radius}), Rgb(0x1E1A2E));
    art.Fill(Shape::Ellipse({at.x, at.y + radius * 0.25f}, {radius * 0.55f, radius * 0.55f}), iris);
    art.Fill(Shape::Circle({at.x - radius * 0.3f, at.y - radius * 0.4f}, radius * 0.32f), Color::White());
    art.Fill(Shape::Circle({at.x + radius * 0.3f, at.y + radius * 0.35f}, radius * 0.14f), Color{1, 1, 1, 0.9f});
}

void PaintHappyEye(Canvas& art, Vector2 at, float width, Color ink) {
    // The ring's centre and the clip's bottom edge share the same height, 0.3 of the width below
    // `at`, so exactly the upper half of the ring is left. Move one without the other and the arch
    // grows or loses its feet.
    Shape arch = Shape::Ring({at.x, at.y + width * 0.3f}, width * 0.5f, width * 0.2f)
                     .Intersect(Shape::RoundedRect({at.x - width, at.y - width, at.x + width, at.y + width * 0.3f}, 0));
    art.Fill(arch, ink);
}

void PaintCheek(Canvas& art, Vector2 at, float radius) {
    // Both gradient stops use the same pink and differ in alpha alone, so the blush fades out
    // without changing hue or showing an edge.
    art.Fill(Shape::Ellipse(at, {radius, radius * 0.6f}),
             Paint::Radial(at, {radius, radius * 0.6f},
                           Gradient{{0.0f, Color{1.0f, 0.45f, 0.55f, 0.7f}}, {1.0f, Color{1.0f, 0.45f, 0.55f, 0.0f}}}));
}

Shape SmileShape(Vector2 at, float width) {
    // The clip starts 0.15 of the width below the ring centres, which leaves the two lower bows.
    return Shape::Ring({at.x - width * 0.25f, at.y - width * 0.2f}, width * 0.25f, width * 0.09f)
        .Union(Shape::Ring({at.x + width * 0.25f, at.y - width * 0.2f}, width * 0.25f, width * 0.09f))
        .Intersect(Shape::RoundedRect({at.x - width, at.y - width * 0.05f, at.x + width, at.y + width}, 0));
}

void PaintWhiskers(Canvas& art, Vector2 muzzle, float spread, float length, Color ink) {
    // Short whiskers keep a stroke of at least 1 pixel: a length of 10 would otherwise give 0.8.
    float w = std::max(1.0f, length * 0.08f);
    for (float side : {-1.0f, 1.0f}) {
        art.Fill(Shape::Segment({muzzle.x + side * spread, muzzle.y - 2}, {muzzle.x + side * (spread + length), muzzle.y - 5}, w), ink);
        art.Fill(Shape::Segment({muzzle.x + side * spread, muzzle.y + 2}, {muzzle.x + side * (spread + length * 0.95f), muzzle.y + 4}, w), ink);
    }
}

void PaintSkull(Canvas& art, Vector2 s, float size) {
    // The proportions are laid out for a cranium of radius 17 and scaled by `k`; size 34 gives k =
    // 2 and a jaw ending 42 below `s`. The 2.5 outline isn't scaled.
    float k = size / 17.0f;
    Shape skull = Shape::Circle(s, 17 * k).Union(Shape::RoundedRect({s.x - 10 * k, s.y + 6 * k, s.x + 10 * k, s.y + 21 * k}, 4 * k));
    Color ink = Rgb(0x1A2A10);
    art.Fill(skull.Grown(2.5f), ink);
    art.Fill(skull, Paint::Linear({0, s.y - 17 * k}, {0, s.y + 21 * k}, Gradient(Color::White(), Rgb(0xC8D8C0))));
    art.Fill(Shape::Ellipse({s.x - 7 * k, s.y + 1 * k}, {5 * k, 6 * k}), ink);
    art.Fill(Shape::Ellipse({s.x + 7 * k, s.y + 1 * k}, {5 * k, 6 * k}), ink);
    art.Fill(Shape::Polygon({{s.x - 2.5f * k, s.y + 11 * k}, {s.x + 2.5f * k, s.y + 11 * k}, {s.x, s.y + 7 * k}}), ink);
    for (float dx : {-5.0f, 0.0f, 5.0f})
        art.Fill(Shape::Segment({s.x + dx * k, s.y + 15 * k}, {s.x + dx * k, s.y + 20 * k}, 1.6f * k), ink);
}

}  // namespace artgen
