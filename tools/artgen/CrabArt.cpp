/*
 * Draws one crab on a cell-sized canvas by laying shapes over each other from back to front: legs,
 * arms with pincers, shell, then the face. LookOf turns the type into colours, claw sizes and
 * spots, and Crab builds the picture from that look. Later fills cover earlier ones, so the order
 * of the steps decides what lies in front.
 */
#include "tools/artgen/CrabArt.h"

#include <algorithm>

#include "tools/artgen/FaceKit.h"
#include "tools/artgen/GlossyBall.h"

namespace artgen {

namespace {

struct CrabLook {
    Color shell, shadow, ink;
    float leftClaw, rightClaw;  // pincer sizes
    bool spots;
};

// Type 1 has no case of its own and lands in the default. Crab clamps first, so 0 gives the red
// crab and 9 the blue one.
CrabLook LookOf(int type) {
    switch (type) {
        case 2: return {Rgb(0xFF9A2A), Rgb(0x8A3A00), Rgb(0x4A1A00), 12, 12, true};
        case 3: return {Rgb(0x3A8AE8), Rgb(0x0A2A6A), Rgb(0x0A1840), 9, 17, false};
        default: return {Rgb(0xF0443A), Rgb(0x6A0A10), Rgb(0x40060A), 13, 13, false};
    }
}

// A pincer: a round claw with a notch cut out towards the top.
Shape Pincer(Vector2 at, float size, float side) {
    // The notch is a triangle starting at the claw's centre and mirrored by side. For size 10 and
    // side 1 its other corners lie at (4, -13) and (13, -5) from there.
    return Shape::Circle(at, size)
        .Subtract(Shape::Polygon({at, {at.x + side * size * 0.4f, at.y - size * 1.3f}, {at.x + side * size * 1.3f, at.y - size * 0.5f}}))
        .Grown(-1).Grown(1);
}

}  // namespace

Canvas CrabArt::Crab(int type) {
    const CrabLook look = LookOf(std::clamp(type, 1, 3));
    Canvas art(kCellSize, kCellSize);
    const Vector2 c{kCellCentre.x, kCellCentre.y + 8};
    // Legs first, three a side.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            // Each lower leg also splays further: measured from c, the last right leg runs (22,
            // 18), (38, 26), (42, 38).
            Vector2 hip{c.x + side * 22, c.y + 4 + 7.0f * static_cast<float>(i)};
            Vector2 knee{hip.x + side * 16, hip.y + 2 + 3.0f * static_cast<float>(i)};
            Vector2 foot{knee.x + side * 4, knee.y + 12};
            art.Fill(Shape::Polyline({hip, knee, foot}, 6.5f), look.ink);
            art.Fill(Shape::Polyline({hip, knee, foot}, 3.5f), Darken(look.shell, 0.15f));
        }
    // Arms and pincers raised.
    for (float side : {-1.0f, 1.0f}) {
        float size = side < 0 ? look.leftClaw : look.rightClaw;
        Vector2 shoulder{c.x + side * 24, c.y - 6};
        // A bigger pincer is held further out and higher: size 17 sits 42.8 out and 33.1 up, size
        // 9 only 39.6 and 30.7.
        Vector2 claw{c.x + side * (36 + size * 0.4f), c.y - 28 - size * 0.3f};
        art.Fill(Shape::Segment(shoulder, claw, 7).Grown(2), look.ink);
        art.Fill(Shape::Segment(shoulder, claw, 7), look.shell);
        Shape pincer = Pincer(claw, size, side);
        art.Fill(pincer.Grown(2.5f), look.ink);
        // The ball lends only its shading; the pincer shape is what gets filled, so the notch
        // stays open.
        GlossyBall shade(claw, size, look.shell);
        shade.Look().shadow = look.shadow;
        art.Fill(pincer, shade.Shader().AsPaint());
    }
    // Shell.
    Shape shell = Shape::Ellipse(c, {32, 22});
    GlossyBall body(c, 32, look.shell);
    body.Look().shadow = look.shadow;
    art.Fill(shell.Grown(2.5f), look.ink);
    art.Fill(shell, body.Shader().AsPaint());
    if (look.spots)
        for (Vector2 s : {Vector2{c.x - 16, c.y + 6}, Vector2{c.x + 14, c.y + 8}, Vector2{c.x + 2, c.y + 12}})
            art.Fill(Shape::Circle(s, 3.5f), WithAlpha(Lighten(look.shell, 0.6f), 0.9f));
    // Eyes on stalks.
    for (float side : {-1.0f, 1.0f}) {
        // The stalks start at c.y - 14, inside the shell whose top is at c.y - 22, so no gap
        // shows.
        Vector2 e{c.x + side * 10, c.y - 26};
        art.Fill(Shape::Segment({e.x, c.y - 14}, e, 4.5f), look.ink);
        art.Fill(Shape::Circle(e, 8.5f), look.ink);
        art.Fill(Shape::Circle(e, 7), Color::White());
        art.Fill(Shape::Circle({e.x + side * 1.5f, e.y + 1}, 3.8f), Rgb(0x1A1A2A));
        art.Fill(Shape::Circle({e.x - 1.5f, e.y - 2}, 1.6f), Color::White());
    }
    art.Fill(SmileShape({c.x, c.y + 2}, 10), look.ink);
    PaintCheek(art, {c.x - 18, c.y - 2}, 5);
    PaintCheek(art, {c.x + 18, c.y - 2}, 5);
    art.Fill(Shape::Ellipse({c.x - 12, c.y - 12}, {8, 3.5f}).Rotated({c.x - 12, c.y - 12}, -20), Color{1, 1, 1, 0.6f});
    return WithShadow(art, {0, 4}, 4, Color{0.0f, 0.0f, 0.1f, 0.4f});
}

}  // namespace artgen
