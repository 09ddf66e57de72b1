/*
 * Draws the flying target as separate sprites: a glass bubble, a ghost body, a pair of eyes, a
 * wing and a spark. Each helper makes a canvas with PartCanvas and returns it, and Generate adds
 * them all under one folder. Nothing is combined here; the body is drawn without eyes because they
 * are a sprite of their own.
 */
#include "tools/artgen/FlyingTargetArt.h"

#include "tools/artgen/CharacterKit.h"
#include "tools/artgen/FaceKit.h"
#include "tools/artgen/GlossyBall.h"

namespace artgen {

namespace {

constexpr const char* kFolder = "Goals/FlyingTarget";
const Fur kGhost{Rgb(0xF4F0FF), Rgb(0x9A8CC8), Rgb(0x4A3C78)};
const Fur kWing{Rgb(0xBFE8FF), Rgb(0x5A9AD0), Rgb(0x2A5A8A)};

// The glass bubble the ghost rides in: clear in the middle, tinted rim, bright gloss.
Canvas Bubble() {
    Canvas art = PartCanvas(1.1f, 1.1f);
    const Vector2 c{art.Width() * 0.5f, art.Height() * 0.5f};
    // The radius is in pixels and doesn't follow the canvas size, so the two have to be changed
    // together.
    const float r = 53.0f;
    art.Fill(Shape::Circle(c, r), Paint::Radial(c, r, Gradient(Color{0.7f, 0.9f, 1.0f, 0.05f}, Color{0.55f, 0.8f, 1.0f, 0.45f})));
    // Subtracting a circle 3 pixels smaller leaves a thin rim. The fill beneath rises from 0.05
    // alpha at the centre to 0.45 at the edge, which keeps the middle clear.
    art.Fill(Shape::Circle(c, r).Subtract(Shape::Circle(c, r - 3)), Color{0.85f, 0.95f, 1.0f, 0.8f});
    art.Fill(Shape::Ellipse({c.x - 18, c.y - 26}, {15, 8}), Color{1, 1, 1, 0.8f});
    art.Fill(Shape::Circle({c.x + 26, c.y + 24}, 4), Color{1, 1, 1, 0.55f});
    return art;
}

Canvas Body() {
    Canvas art = PartCanvas(0.56f, 0.62f);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    const Vector2 c{w * 0.5f, h * 0.45f};
    // A round head flowing into a wavy hem.
    Shape body = Shape::Circle({c.x, c.y - 4}, 24)
                     .Union(Shape::RoundedRect({c.x - 24, c.y - 4, c.x + 24, h - 14}, 4))
                     .Union(Shape::Circle({c.x - 16, h - 13}, 8))
                     .Union(Shape::Circle({c.x, h - 11}, 8))
                     .Union(Shape::Circle({c.x + 16, h - 13}, 8));
    PaintFurShape(art, body, {c.x - 6, c.y - 10}, 34, kGhost);
    PaintCheek(art, {c.x - 14, c.y + 6}, 5);
    PaintCheek(art, {c.x + 14, c.y + 6}, 5);
    art.Fill(SmileShape({c.x, c.y + 9}, 8), Rgb(0x5A3A7A));
    return art;
}

Canvas Wing() {
    Canvas art = PartCanvas(0.3f, 0.24f);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    // Pinned at its root on the right; the feathers reach out to the left.
    Shape wing = Shape::Ellipse({w * 0.5f, h * 0.5f}, {w * 0.42f, h * 0.32f})
                     .Union(Shape::Ellipse({w * 0.35f, h * 0.62f}, {w * 0.3f, h * 0.22f}));
    PaintFurShape(art, wing, {w * 0.55f, h * 0.4f}, w * 0.5f, kWing);
    return art;
}

Canvas Spark() {
    Canvas art = PartCanvas(0.2f, 0.2f);
    const Vector2 c{art.Width() * 0.5f, art.Height() * 0.5f};
    art.Fill(Shape::Star(c, 9, 3, 4), Color{1.0f, 0.95f, 0.6f, 0.95f});
    return art;
}

}  // namespace

void FlyingTargetArt::Generate(SpriteOutput& out) {
    out.Add(CharacterSprite("bubble", kFolder), Bubble());
    out.Add(CharacterSprite("body", kFolder), Body());
    out.Add(CharacterSprite("eyes", kFolder), EyePair(0.36f, 0.16f, 9, 6.5f, Rgb(0x5A3AA8)));
    // The wing is kept in a variable because its size is needed to place the root, 6 pixels in
    // from the right edge and halfway down. If the shape in Wing moves, this point has to follow.
    Canvas wing = Wing();
    out.Add(CharacterSprite("wing", kFolder, wing, {wing.Width() - 6.0f, wing.Height() * 0.5f}), wing);
    out.Add(CharacterSprite("spark", kFolder), Spark());
}

}  // namespace artgen
