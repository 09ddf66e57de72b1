/*
 * Paints the obstacle bubbles, one Canvas per kind, and registers them as sprites through
 * Generate. The ball-shaped ones start from a GlossyBall whose look is adjusted before PaintBody.
 * Details come next, and then either the rim and highlights or a frosty shell goes over them, so
 * the details seem to lie under the gloss or ice. The wooden block and the egg build their own
 * outlines, while the bomb reuses the canvas of SpecialBubbleArt. Apart from the bomb, the pieces
 * end with the same drop shadow.
 */
#include "tools/artgen/ObstacleBubbleArt.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "tools/artgen/FaceKit.h"
#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/Scatter.h"
#include "tools/artgen/SpecialBubbleArt.h"

namespace artgen {

namespace {

const Color kShadow{0.05f, 0.05f, 0.15f, 0.35f};

// Angles run clockwise on screen because y grows downwards, so -90 puts the first corner at the
// top. The sides are therefore vertical, at r * cos 30 from the centre: about 53.7 pixels for a
// radius of 62.
std::vector<Vector2> Hexagon(Vector2 c, float r) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 6; ++i) pts.push_back(OnCircle(c, r, -90.0f + 60.0f * static_cast<float>(i)));
    return pts;
}

// Six arms, each with two twigs that branch off at 60% of its length. With r = 30 a twig starts 18
// pixels out and is 9 long. The strokes are filled one by one, so a clearly translucent colour
// would show darker or denser spots where they cross.
void Snowflake(Canvas& art, Vector2 c, float r, Color color, float width) {
    for (int i = 0; i < 6; ++i) {
        float deg = -90.0f + 60.0f * static_cast<float>(i);
        Vector2 tip = OnCircle(c, r, deg);
        art.Fill(Shape::Segment(c, tip, width), color);
        Vector2 mid = OnCircle(c, r * 0.6f, deg);
        art.Fill(Shape::Segment(mid, OnCircle(mid, r * 0.3f, deg - 45), width * 0.8f), color);
        art.Fill(Shape::Segment(mid, OnCircle(mid, r * 0.3f, deg + 45), width * 0.8f), color);
    }
    art.Fill(Shape::Circle(c, width * 1.2f), color);
}

// The faceted frosty shell without the colour it usually covers.
void Frost(Canvas& art) { art.Draw(SpecialBubbleArt::IceShell(), 0, 0); }

}  // namespace

Canvas ObstacleBubbleArt::WoodBlock() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Shrinking and growing by the same 6 pixels keeps the straight sides where they were.
    // Everything painted on the wood is intersected with this shape, as joints and grain are laid
    // out wider than the hexagon in places: the joints reach 60 pixels out, the sides only 53.7.
    Shape block = Shape::Polygon(Hexagon(c, 62)).Grown(-6).Grown(6);
    art.Fill(block.Grown(1.0f), Rgb(0x3A1E0A));
    art.Fill(block, Paint::Linear({c.x - 50, c.y - 60}, {c.x + 50, c.y + 60},
                                  Gradient{{0.0f, Rgb(0xE8A860)}, {0.5f, Rgb(0xC47E3A)}, {1.0f, Rgb(0x8A5222)}}));
    // Planks: three boards with dark joints.
    for (float dy : {-20.0f, 20.0f}) art.Fill(Shape::Segment({c.x - 60, c.y + dy}, {c.x + 60, c.y + dy}, 2.5f).Intersect(block), Rgb(0x5A3212));
    // Grain: stretched rings and streaks along each board.
    for (auto [y, dx, len] : {std::tuple{-36.0f, -10.0f, 18.0f}, std::tuple{-4.0f, 12.0f, 22.0f}, std::tuple{32.0f, -14.0f, 16.0f}}) {
        // The three y offsets, -36, -4 and 32, fall one into each board, since the joints lie at
        // -20 and 20.
        Vector2 at{c.x + dx, c.y + y};
        for (float k : {1.0f, 0.6f}) {
            // The hole is smaller by fixed amounts, not by a ratio. For k = 0.6 the half height is
            // 3 outside and 1.4 inside; a k of 0.32 or less would leave no hole.
            Shape ring = Shape::Ellipse(at, {len * k, 5.0f * k}).Subtract(Shape::Ellipse(at, {len * k - 2.0f, 5.0f * k - 1.6f}));
            art.Fill(ring.Intersect(block), Color{0.4f, 0.2f, 0.05f, 0.5f});
        }
    }
    for (auto [y, x0, x1] : {std::tuple{-30.0f, 10.0f, 40.0f}, std::tuple{-42.0f, -34.0f, -14.0f}, std::tuple{6.0f, -44.0f, -12.0f},
                             std::tuple{10.0f, 30.0f, 50.0f}, std::tuple{28.0f, 14.0f, 44.0f}, std::tuple{40.0f, -34.0f, -2.0f}}) {
        art.Fill(Shape::Segment({c.x + x0, c.y + y}, {c.x + x1, c.y + y}, 1.3f).Intersect(block), Color{0.45f, 0.22f, 0.05f, 0.45f});
    }
    // Bevel: light upper edges, dark lower ones.
    art.Fill(block.Subtract(block.Grown(-4)).Intersect(Shape::RoundedRect({0, 0, 128, c.y}, 0)), Color{1.0f, 0.9f, 0.7f, 0.55f});
    // Both bevel halves use the same 4 pixel band along the edge and are cut at c.y, so they meet
    // there without overlapping.
    art.Fill(block.Subtract(block.Grown(-4)).Intersect(Shape::RoundedRect({0, c.y, 128, 128}, 0)), Color{0.3f, 0.12f, 0.0f, 0.5f});
    for (Vector2 nail : {Vector2{c.x - 36, c.y - 32}, Vector2{c.x + 36, c.y - 32}, Vector2{c.x - 36, c.y + 32}, Vector2{c.x + 36, c.y + 32}}) {
        art.Fill(Shape::Circle(nail, 3.5f), Rgb(0x4A4A50));
        art.Fill(Shape::Circle({nail.x - 1, nail.y - 1}, 1.4f), Rgb(0xC8C8D0));
    }
    return WithShadow(art, {0, 3}, 4, kShadow);
}

// The tape is painted between the body and the rim and highlights, so the shine runs over the
// plasters as well. The second strip lies across the first and hides it at the crossing.
Canvas ObstacleBubbleArt::Plaster() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0xF4E6D0));
    ball.Look().shadow = Rgb(0x8A7058);
    ball.PaintBody(art);
    for (float deg : {-35.0f, 35.0f}) {
        // The strip is laid out flat and then turned about the ball's centre. Clipping to the disc
        // grown by 4 pixels lets the ends stick out a little past the ball but no further.
        Shape strip = Shape::RoundedRect({c.x - 50, c.y - 13, c.x + 50, c.y + 13}, 12).Rotated(c, deg).Intersect(ball.Disc().Grown(4));
        art.Fill(strip.Grown(1.5f), Color{0.45f, 0.3f, 0.2f, 0.5f});
        // The gradient is given in canvas coordinates and does not turn with the strip, so both
        // plasters are lit from above.
        art.Fill(strip, Paint::Linear({0, c.y - 40}, {0, c.y + 40}, Gradient(Rgb(0xF8C8A0), Rgb(0xE0A070))));
        // Breathing holes on the ends and the soft pad in the middle.
        art.Fill(Shape::RoundedRect({c.x - 13, c.y - 10, c.x + 13, c.y + 10}, 4).Rotated(c, deg), Rgb(0xFFF2E4));
        for (float along : {-34.0f, -24.0f, 24.0f, 34.0f})
            for (float across : {-5.0f, 5.0f}) {
                // Holes are placed on the untilted strip and turned by the same angle about the
                // same centre, which keeps them on the tape: four along and two across, eight per
                // strip.
                Vector2 hole{c.x + along, c.y + across};
                art.Fill(Shape::Circle(hole, 1.6f).Rotated(c, deg), Color{0.6f, 0.35f, 0.2f, 0.6f});
            }
    }
    ball.PaintRim(art, 0.45f);
    ball.PaintHighlights(art, 0.8f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas ObstacleBubbleArt::Pollute() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0x7A6A5A));
    ball.Look().shadow = Rgb(0x20181A);
    ball.Look().specular = 0.3f;
    ball.PaintBody(art);
    // Smog drifting around and over the ball.
    for (const ScatterPoint& p : Scatter(61, 9, 2 * r, 2 * r)) {
        // Scatter's points count from the corner of a square of side 2r, so they are moved to the
        // ball's upper left corner. Puffs that reach outside the ball are dropped by the Atop
        // blend, which paints only where the canvas already has colour.
        Vector2 at{c.x - r + p.at.x, c.y - r + p.at.y};
        float pr = 10.0f + 12.0f * p.size;
        art.Fill(Shape::Circle(at, pr), Paint::Radial(at, pr, Gradient{{0.0f, Color{0.62f, 0.66f, 0.5f, 0.55f + 0.3f * p.shade}},
                                                                       {1.0f, Color{0.5f, 0.55f, 0.4f, 0.0f}}}),
                 BlendMode::Atop);
    }
    // A grumpy face: it turns good shots into more smog.
    for (float side : {-1.0f, 1.0f}) {
        // The side factor of -1 or 1 mirrors the offsets, so one set of numbers serves both eyes.
        Vector2 e{c.x + side * 15, c.y - 2};
        art.Fill(Shape::Ellipse(e, {6, 7}), Rgb(0xFFF4C0));
        art.Fill(Shape::Circle({e.x + side * 1.5f, e.y + 2}, 3), Rgb(0x201010));
        art.Fill(Shape::Segment({e.x - side * 9, e.y - 12}, {e.x + side * 7, e.y - 7}, 3.5f), Rgb(0x201010));
    }
    // The clip keeps only the top of the ring, down to c.y + 23 while its centre is at c.y + 28.
    // What is left is an arch with its ends down, a frown.
    art.Fill(Shape::Ring({c.x, c.y + 28}, 11, 3).Intersect(Shape::RoundedRect({c.x - 20, c.y + 10, c.x + 20, c.y + 23}, 0)),
             Rgb(0x201010));
    ball.PaintRim(art, 0.6f);
    ball.PaintHighlights(art, 0.45f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas ObstacleBubbleArt::Egg() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c{kCellCentre.x, kCellCentre.y + 3};
    // Narrower at the top, like an egg.
    Shape egg = Shape::Ellipse({c.x, c.y + 4}, {47, 52}).Union(Shape::Ellipse({c.x, c.y - 8}, {40, 52}));
    // This ball is never painted itself. It only lends its shading, used as the paint for the
    // egg's outline, which is why its radius of 56 need not match the shape.
    GlossyBall shade(c, 56, Rgb(0xFFF4DC));
    shade.Look().shadow = Rgb(0xA08050);
    shade.Look().specular = 0.35f;
    art.Fill(egg, shade.Shader().AsPaint());
    // Sixteen speckles over an 80 by 100 box centred on the egg. The box's corners lie outside the
    // shell, and the Atop blend cuts off whatever falls there.
    for (const ScatterPoint& p : Scatter(71, 16, 80, 100)) {
        Vector2 at{c.x - 40 + p.at.x, c.y - 50 + p.at.y};
        art.Fill(Shape::Ellipse(at, {2.0f + 3.0f * p.size, 1.6f + 2.0f * p.size}), Color{0.6f, 0.4f, 0.2f, 0.5f + 0.3f * p.shade},
                 BlendMode::Atop);
    }
    // The outline is taken from inside the edge, and is painted after the speckles so that they do
    // not break it.
    art.Fill(egg.Subtract(egg.Grown(-2)), Color{0.5f, 0.35f, 0.2f, 0.6f});
    art.Fill(Shape::Polyline({{c.x - 20, c.y - 30}, {c.x - 10, c.y - 22}, {c.x - 2, c.y - 32}, {c.x + 8, c.y - 21}, {c.x + 18, c.y - 29}}, 2.2f),
             Rgb(0x6A4A2A));
    art.Fill(Shape::Ellipse({c.x - 16, c.y - 26}, {10, 16}).Rotated({c.x - 16, c.y - 26}, 20), Paint::Radial({c.x - 16, c.y - 30}, 16,
             Gradient{{0.0f, Color{1, 1, 1, 0.8f}}, {1.0f, Color{1, 1, 1, 0.0f}}}));
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas ObstacleBubbleArt::Ice() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    GlossyBall ball(c, kBallRadius, Rgb(0xBFE8FF));
    ball.Look().shadow = Rgb(0x3A7AC0);
    ball.PaintBody(art);
    // The snowflake must come before Frost, or it would lie on top of the shell instead of inside
    // the ice.
    Snowflake(art, c, 30, Color{1, 1, 1, 0.95f}, 4.0f);
    Frost(art);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas ObstacleBubbleArt::IceToxin() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // At 92% of the usual radius the toxin ball leaves a gap to the surrounding ice shell. Bubbles
    // and skull are also painted before Frost and so look frozen in.
    GlossyBall ball(c, kBallRadius * 0.92f, Rgb(0x7ADC2A));
    ball.Look().shadow = Rgb(0x0A4A14);
    ball.PaintBody(art);
    for (auto [dx, dy, rr] : {std::tuple{-14.0f, 14.0f, 6.0f}, std::tuple{12.0f, 22.0f, 4.0f}, std::tuple{18.0f, -6.0f, 5.0f}}) {
        art.Fill(Shape::Ring({c.x + dx, c.y + dy}, rr, 1.8f), Color{0.85f, 1.0f, 0.6f, 0.8f});
    }
    PaintSkull(art, {c.x - 2, c.y - 8}, 13);
    Frost(art);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

// The ball, the dial and the hands are stacked from back to front. The poisoned wedge runs from
// -90 to -18 degrees, 72 of 360 and so a fifth. It is a polygon with 18 degree steps, whose chords
// stay within about a third of a pixel of the dial's edge.
Canvas ObstacleBubbleArt::TimePoison() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0x7A2AB8));
    ball.Look().shadow = Rgb(0x1A0440);
    ball.PaintBody(art);
    // Clock face with a poison-green ring and hands near the end of the countdown.
    Vector2 f{c.x, c.y + 2};
    // Three discs from large to small leave a dark edge of 3 pixels and a green ring of 6 around
    // the dial of radius 27.
    art.Fill(Shape::Circle(f, 36), Rgb(0x2A0A40));
    art.Fill(Shape::Circle(f, 33), Paint::Linear({0, f.y - 33}, {0, f.y + 33}, Gradient(Rgb(0xB8FF70), Rgb(0x48B020))));
    art.Fill(Shape::Circle(f, 27), Paint::Radial({f.x - 8, f.y - 10}, 36, Gradient(Color::White(), Rgb(0xDCEEDC))));
    for (int i = 0; i < 12; ++i) {
        float deg = 30.0f * static_cast<float>(i);
        // Every third mark, at 0, 90, 180 and 270 degrees, starts further in and is thicker; the
        // others are only 2 pixels long.
        float inner = (i % 3 == 0) ? 20.0f : 23.0f;
        art.Fill(Shape::Segment(OnCircle(f, inner, deg), OnCircle(f, 25, deg), (i % 3 == 0) ? 3.0f : 1.6f), Rgb(0x2A0A40));
    }
    // The last fifth of the dial is already poisoned.
    art.Fill(Shape::Polygon({f, OnCircle(f, 27, -90), OnCircle(f, 27, -72), OnCircle(f, 27, -54), OnCircle(f, 27, -36), OnCircle(f, 27, -18)}),
             Color{0.4f, 0.85f, 0.1f, 0.45f});
    art.Fill(Shape::Segment(f, OnCircle(f, 20, -90), 4.0f), Rgb(0x2A0A40));
    art.Fill(Shape::Segment(f, OnCircle(f, 14, -20), 4.5f), Rgb(0x2A0A40));
    art.Fill(Shape::Circle(f, 3.5f), Rgb(0xE03060));
    // Toxic drips from the rim.
    for (auto [deg, len] : {std::pair{120.0f, 12.0f}, std::pair{75.0f, 8.0f}}) {
        // Both angles lie in the lower half of the dial, as positive degrees point down. The drips
        // start at radius 33, the outer edge of the green ring, and end in a round drop.
        Vector2 top = OnCircle(f, 33, deg);
        art.Fill(Shape::Segment(top, {top.x, top.y + len}, 5), Rgb(0x58C020));
        art.Fill(Shape::Circle({top.x, top.y + len}, 4), Rgb(0x58C020));
    }
    ball.PaintRim(art, 0.6f);
    ball.PaintHighlights(art, 0.7f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas ObstacleBubbleArt::BombPoison() {
    Canvas art = SpecialBubbleArt::Bomb(Rgb(0x4AA020), Rgb(0x0A2A08));
    // The skull is placed relative to the bomb's own centre, not the cell's, so it follows if that
    // constant moves.
    PaintSkull(art, {SpecialBubbleArt::kBombCentre.x + 2, SpecialBubbleArt::kBombCentre.y - 4}, 16);
    return art;
}

void ObstacleBubbleArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("bubble_wood_block", "Bubbles"), WoodBlock());
    out.Add(CellSprite("bubble_plaster", "Bubbles"), Plaster());
    out.Add(CellSprite("bubble_pollute", "Bubbles"), Pollute());
    out.Add(CellSprite("bubble_egg", "Bubbles"), Egg());
    out.Add(CellSprite("bubble_ice", "Bubbles"), Ice());
    out.Add(CellSprite("bubble_ice_toxin", "Bubbles"), IceToxin());
    out.Add(CellSprite("bubble_time_poison", "Bubbles"), TimePoison());
    // The bomb's canvas comes from SpecialBubbleArt, so its sprite description is taken from there
    // too instead of from CellSprite.
    out.Add(SpecialBubbleArt::BombSprite("bubble_bomb_poison"), BombPoison());
}

}  // namespace artgen
