/*
 * Paints the bubbles with fire, lightning, rock and weather themes, each as a separate cell-sized
 * canvas. Most start with a GlossyBall body, add a glow and a motif, and then return to the same
 * ball for its rim and highlights, so the motif seems to sit under the gloss. Cloud uses no ball,
 * and Air takes only the highlights from one. Flame and Puff build reusable outlines that grow
 * with a size. Generate collects all the results for the sprite output.
 */
#include "tools/artgen/ElementBubbleArt.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/OverlayArt.h"
#include "tools/artgen/Resample.h"

namespace artgen {

namespace {

// Used by the pictures with a solid ball. Cloud has a softer one of its own, and Air has none.
const Color kShadow{0.05f, 0.05f, 0.15f, 0.35f};

// A flame: round belly, a pointed tip leaning right and two side licks.
Shape Flame(Vector2 base, float size) {
    // The base is the flame's lowest point, since the belly's centre lies one radius above it.
    // Callers can therefore stand a flame on a given height.
    Shape belly = Shape::Circle({base.x, base.y - size * 0.45f}, size * 0.45f);
    // The tip rises 1.55 times the size above the base. For size 44 that is about 68 up and 5 to
    // the right.
    Shape tip = Shape::Polygon({{base.x - size * 0.42f, base.y - size * 0.58f}, {base.x + size * 0.12f, base.y - size * 1.55f},
                                {base.x + size * 0.44f, base.y - size * 0.52f}});
    Shape left = Shape::Polygon({{base.x - size * 0.45f, base.y - size * 0.35f}, {base.x - size * 0.62f, base.y - size * 1.0f},
                                 {base.x - size * 0.1f, base.y - size * 0.7f}});
    Shape right = Shape::Polygon({{base.x + size * 0.45f, base.y - size * 0.35f}, {base.x + size * 0.66f, base.y - size * 0.95f},
                                  {base.x + size * 0.15f, base.y - size * 0.72f}});
    // The rounding is a share of the size, not a fixed amount, so a small flame keeps the same
    // proportions as a large one.
    return belly.Union(tip).Union(left).Union(right).Grown(-size * 0.06f).Grown(size * 0.06f);
}

Shape Puff(Vector2 at, float size) {
    // Three circles of unequal size make the bumps, and the slab below fills the dips between them
    // and gives a nearly flat bottom at half the size under the given point.
    return Shape::Circle({at.x - size * 0.5f, at.y + size * 0.1f}, size * 0.42f)
        .Union(Shape::Circle({at.x, at.y - size * 0.15f}, size * 0.55f))
        .Union(Shape::Circle({at.x + size * 0.55f, at.y + size * 0.08f}, size * 0.45f))
        .Union(Shape::RoundedRect({at.x - size * 0.85f, at.y, at.x + size * 0.95f, at.y + size * 0.5f}, size * 0.25f));
}

}  // namespace

Canvas ElementBubbleArt::Fire() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    // Kept for the whole method: its disc bounds the glow, and its rim and highlights are painted
    // after the flames.
    GlossyBall ball(c, r, Rgb(0xFF5A14));
    ball.Look().shadow = Rgb(0x7A0A00);
    ball.PaintBody(art);
    // Heat glowing up from the bottom of the ball.
    art.Fill(ball.Disc(), Paint::Radial({c.x, c.y + r * 0.7f}, r * 1.1f,
                                        Gradient{{0.0f, Color{1.0f, 0.9f, 0.3f, 0.85f}}, {1.0f, Color{1.0f, 0.5f, 0.0f, 0.0f}}}),
             BlendMode::Atop);
    // Standing at c.y + 36 with size 44, the tip ends near c.y - 32, so the gradient from -36 to
    // 36 just covers the flame. Moving or resizing it means adjusting the gradient too.
    Shape outer = Flame({c.x, c.y + 36}, 44);
    art.Fill(outer.Grown(2.5f), Color{0.55f, 0.05f, 0.0f, 0.7f});
    art.Fill(outer, Paint::Linear({0, c.y - 36}, {0, c.y + 36}, Gradient{{0.0f, Rgb(0xFFE040)}, {1.0f, Rgb(0xFF8A10)}}));
    // The hot core stands 2 higher than the outer flame and is much smaller, so orange shows all
    // round it.
    Shape inner = Flame({c.x + 1, c.y + 34}, 26);
    art.Fill(inner, Paint::Linear({0, c.y - 6}, {0, c.y + 34}, Gradient(Rgb(0xFFFFF0), Rgb(0xFFE070))));
    ball.PaintRim(art, 0.5f);
    ball.PaintHighlights(art, 0.8f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas ElementBubbleArt::Flash() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0x3A6AF8));
    ball.Look().shadow = Rgb(0x0A0A5A);
    ball.PaintBody(art);
    // Electric glow and crackling arcs inside the ball.
    art.Fill(ball.Disc(), Paint::Radial(c, r, Gradient{{0.0f, Color{0.6f, 1.0f, 1.0f, 0.75f}}, {1.0f, Color{0.3f, 0.6f, 1.0f, 0.0f}}}),
             BlendMode::Atop);
    // Here a and b are the end angles in degrees and m is how far in the arc dips. The first one
    // goes from 0.92r at -150 to 0.78r at -138, 0.86r at -122 and back to 0.92r at -110, which
    // makes the zigzag.
    for (auto [a, b, m] : {std::tuple{-150.0f, -110.0f, 0.78f}, std::tuple{20.0f, 60.0f, 0.8f}, std::tuple{110.0f, 150.0f, 0.74f}}) {
        art.Fill(Shape::Polyline({OnCircle(c, r * 0.92f, a), OnCircle(c, r * m, (a + b) * 0.5f - 8), OnCircle(c, r * (m + 0.08f), (a + b) * 0.5f + 8),
                                  OnCircle(c, r * 0.92f, b)},
                                 2.0f),
                 Color{0.85f, 1.0f, 1.0f, 0.85f});
    }
    // Reuses the overlay's bolt instead of drawing another, so a change to that picture also
    // changes this bubble.
    DrawScaled(art, OverlayArt::Lightning(), kCellCentre, {c.x, c.y + 1}, 0.95f);
    ball.PaintRim(art, 0.6f);
    ball.PaintHighlights(art, 0.8f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas ElementBubbleArt::Volcano() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0xE8502A));
    ball.Look().shadow = Rgb(0x5A0A14);
    ball.PaintBody(art);
    // Smoky glow of the eruption behind the mountain.
    art.Fill(ball.Disc(), Paint::Radial({c.x, c.y - r * 0.1f}, r * 0.9f,
                                        Gradient{{0.0f, Color{1.0f, 0.85f, 0.3f, 0.8f}}, {1.0f, Color{1.0f, 0.4f, 0.1f, 0.0f}}}),
             BlendMode::Atop);
    // The foot is wider than the ball, 1.1r to each side, and is cut to the disc so that it
    // follows the curve. The cut comes after the rounding to leave that edge exact.
    Shape cone = Shape::Polygon({{c.x - r * 1.1f, c.y + r}, {c.x - r * 0.32f, c.y - r * 0.12f}, {c.x + r * 0.3f, c.y - r * 0.12f},
                                 {c.x + r * 1.1f, c.y + r}})
                     .Grown(-3)
                     .Grown(3)
                     .Intersect(ball.Disc());
    // The gradient runs sideways, light on the left and dark on the right, as if lit from the
    // left.
    art.Fill(cone, Paint::Linear({c.x - r, 0}, {c.x + r, 0}, Gradient{{0.0f, Rgb(0x6A4030)}, {0.5f, Rgb(0x4A2A20)}, {1.0f, Rgb(0x2A1410)}}));
    // Lava in the crater and running down the slope.
    art.Fill(Shape::Ellipse({c.x, c.y - r * 0.12f}, {r * 0.31f, 5}), Rgb(0xFFD040));
    // Each stream has a start x, an end x, an end y and a width. The middle point is pushed 2 to
    // the right of the halfway mark, so the lava bends: the first goes from x -4 through -8 to
    // -16.
    for (auto [x0, x1, y1, w] : {std::tuple{-4.0f, -16.0f, 26.0f, 6.0f}, std::tuple{6.0f, 20.0f, 34.0f, 5.0f}}) {
        art.Fill(Shape::Polyline({{c.x + x0, c.y - r * 0.1f}, {c.x + (x0 + x1) * 0.5f + 2, c.y + y1 * 0.5f}, {c.x + x1, c.y + y1}}, w),
                 Paint::Linear({0, c.y - 6}, {0, c.y + y1}, Gradient(Rgb(0xFFE060), Rgb(0xFF5010))));
    }
    // Lava drops flying up.
    for (auto [dx, dy, rr] : {std::tuple{-14.0f, -34.0f, 5.0f}, std::tuple{10.0f, -42.0f, 4.0f}, std::tuple{22.0f, -26.0f, 3.5f}, std::tuple{-2.0f, -22.0f, 4.5f}}) {
        Vector2 at{c.x + dx, c.y + dy};
        // The slightly larger dark disc goes first and leaves an outline that separates the drop
        // from the bright glow.
        art.Fill(Shape::Circle(at, rr + 1.5f), Color{0.5f, 0.05f, 0.0f, 0.6f});
        art.Fill(Shape::Circle(at, rr), Paint::Radial({at.x - 1, at.y - 1}, rr, Gradient(Rgb(0xFFF8A0), Rgb(0xFF7010))));
    }
    ball.PaintRim(art, 0.6f);
    ball.PaintHighlights(art, 0.7f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas ElementBubbleArt::Meteor() {
    Canvas art(kCellSize, kCellSize);
    // Moved to the lower left and made smaller than a normal ball, which frees the upper right of
    // the cell for the trail.
    const Vector2 c{kCellCentre.x - 6, kCellCentre.y + 6};
    const float r = kBallRadius * 0.8f;
    // Fiery trail streaming away to the top right.
    for (auto [width, length, a] : {std::tuple{1.0f, 1.0f, 0.9f}, std::tuple{0.55f, 0.8f, 1.0f}}) {
        // The extra 6 cancels the shift of c, so the long trail ends 52 right of and 52 above the
        // cell's centre. The second pass is narrower and shorter and forms the bright core.
        Vector2 tail{c.x + 52 * length + 6, c.y - 52 * length - 6};
        // The angles -135 and 45 are opposite ends of the diameter that lies across the flight
        // line, so the wedge starts at full width. The added circle rounds off its root.
        Shape trail = Shape::Polygon({OnCircle(c, r * width, -135.0f), tail, OnCircle(c, r * width, 45.0f)}).Union(Shape::Circle(c, r * width));
        // The colour runs along the trail from the rock to the tip, where alpha reaches zero, so
        // the tail has no hard end.
        art.Fill(trail, Paint::Linear(c, tail, Gradient{{0.0f, Color{1.0f, 0.95f, 0.5f, a}},
                                                        {0.5f, Color{1.0f, 0.5f, 0.05f, a * 0.7f}},
                                                        {1.0f, Color{1.0f, 0.2f, 0.0f, 0.0f}}}));
    }
    // Painted after both trail passes so that it covers their root. The low specular value makes
    // it look like stone rather than glass.
    GlossyBall rock(c, r, Rgb(0x8A6A58));
    rock.Look().shadow = Rgb(0x2A1410);
    rock.Look().specular = 0.25f;
    rock.PaintBody(art);
    // Craters: dark hollows with a lit lower rim.
    for (auto [dx, dy, cr] : {std::tuple{-16.0f, -10.0f, 9.0f}, std::tuple{12.0f, 10.0f, 12.0f}, std::tuple{-8.0f, 22.0f, 6.0f}, std::tuple{18.0f, -20.0f, 5.0f}}) {
        Vector2 at{c.x + dx, c.y + dy};
        art.Fill(Shape::Circle(at, cr), Color{0.2f, 0.1f, 0.05f, 0.45f}, BlendMode::Atop);
        // Removing the same circle moved up and left leaves a crescent on the lower right. For a
        // radius of 12 the shift is 2.4 and 3, so the lit rim grows with the crater.
        art.Fill(Shape::Circle(at, cr).Subtract(Shape::Circle({at.x - cr * 0.2f, at.y - cr * 0.25f}, cr)), Color{1.0f, 0.85f, 0.7f, 0.4f},
                 BlendMode::Atop);
    }
    // Glowing hot front edge facing its flight.
    art.Fill(rock.Disc().Subtract(Shape::Circle({c.x - 7, c.y + 7}, r)), Color{1.0f, 0.6f, 0.1f, 0.8f}, BlendMode::Atop);
    rock.PaintRim(art, 0.4f);
    rock.PaintHighlights(art, 0.45f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas ElementBubbleArt::Cloud() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Fluffy: overlapping puffs filling the cell, lit from the top.
    Shape cloud = Shape::Circle({c.x, c.y - 14}, 30)
                      .Union(Shape::Circle({c.x - 30, c.y + 2}, 24))
                      .Union(Shape::Circle({c.x + 30, c.y - 2}, 26))
                      .Union(Shape::Circle({c.x - 14, c.y + 24}, 24))
                      .Union(Shape::Circle({c.x + 16, c.y + 24}, 25))
                      .Union(Shape::Circle({c.x - 38, c.y + 24}, 15))
                      .Union(Shape::Circle({c.x + 40, c.y + 22}, 15));
    // Painted before the white and slightly larger, so a thin blue edge keeps the cloud visible on
    // a pale background.
    art.Fill(cloud.Grown(1.5f), Color{0.45f, 0.55f, 0.75f, 0.8f});
    // The range from c.y - 44 to c.y + 50 is the height of the united puffs: the top one ends at
    // -44 and the lowest at 49.
    art.Fill(cloud, Paint::Linear({0, c.y - 44}, {0, c.y + 50}, Gradient{{0.0f, Color::White()}, {0.6f, Rgb(0xF2F6FF)}, {1.0f, Rgb(0xBCCCE8)}}));
    // Soft lobes: each puff a touch lighter at its top.
    for (auto [dx, dy, pr] : {std::tuple{0.0f, -14.0f, 30.0f}, std::tuple{-30.0f, 2.0f, 24.0f}, std::tuple{30.0f, -2.0f, 26.0f}}) {
        // Offsets and radii repeat the three upper puffs of the outline above. If a puff moves
        // there, its lobe has to move here.
        Vector2 at{c.x + dx, c.y + dy};
        art.Fill(Shape::Circle(at, pr).Intersect(cloud), Paint::Radial({at.x - pr * 0.3f, at.y - pr * 0.4f}, pr,
                                                                        Gradient{{0.0f, Color{1, 1, 1, 0.9f}}, {1.0f, Color{1, 1, 1, 0.0f}}}));
    }
    art.Fill(Shape::Polyline({{c.x - 26, c.y + 30}, {c.x - 6, c.y + 36}, {c.x + 14, c.y + 32}}, 2.0f), Color{0.6f, 0.7f, 0.88f, 0.6f});
    return WithShadow(art, {0, 3}, 4, Color{0.05f, 0.05f, 0.2f, 0.25f});
}

// Layers go ball, sky tint, clouds, anchor, then gloss. The clouds come before the anchor so that
// it stays whole in front.
Canvas ElementBubbleArt::Sky() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0x5AB8FF));
    ball.Look().shadow = Rgb(0x1A4AA8);
    ball.PaintBody(art);
    // Deep blue at the top turns to near white at the bottom. Both ends are about half
    // transparent, so the ball's own shading still shows.
    art.Fill(ball.Disc(), Paint::Linear({0, c.y - r}, {0, c.y + r}, Gradient{{0.0f, Color{0.15f, 0.4f, 0.95f, 0.5f}},
                                                                          {1.0f, Color{0.85f, 0.97f, 1.0f, 0.55f}}}),
             BlendMode::Atop);
    // Clipped to the disc because the puffs sit close to the rim and must not stick out of the
    // ball.
    art.Fill(Puff({c.x - 26, c.y + 34}, 20).Intersect(ball.Disc()), Color{1, 1, 1, 0.85f});
    art.Fill(Puff({c.x + 30, c.y - 30}, 13).Intersect(ball.Disc()), Color{1, 1, 1, 0.7f});
    // A golden anchor: this bubble holds on to the sky and never falls.
    Vector2 a{c.x, c.y - 4};
    // Joins the eye, shaft, crossbar, lower arc and two barbs into one shape. The rectangle keeps
    // only the part of the big ring from a.y + 12 down, and the shaft ends at a.y + 28 to meet
    // that arc at its lowest part.
    Shape anchor = Shape::Ring({a.x, a.y - 26}, 6.5f, 5.0f)
                       .Union(Shape::Segment({a.x, a.y - 20}, {a.x, a.y + 28}, 7))
                       .Union(Shape::Segment({a.x - 15, a.y - 10}, {a.x + 15, a.y - 10}, 6))
                       .Union(Shape::Ring({a.x, a.y + 4}, 26, 6).Intersect(Shape::RoundedRect({a.x - 40, a.y + 12, a.x + 40, a.y + 40}, 0)))
                       .Union(Shape::Polygon({{a.x - 31, a.y + 6}, {a.x - 20, a.y + 12}, {a.x - 30, a.y + 20}}))
                       .Union(Shape::Polygon({{a.x + 31, a.y + 6}, {a.x + 20, a.y + 12}, {a.x + 30, a.y + 20}}));
    // Works on the united shape, so the parts are coloured as one piece with no seams where they
    // join.
    PaintIcon(art, anchor, Rgb(0xFFF0A0), Rgb(0xE09000), Rgb(0x6A3A00));
    ball.PaintRim(art, 0.5f);
    ball.PaintHighlights(art);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

// Has no ball body and no drop shadow, since either would make the bubble look solid.
Canvas ElementBubbleArt::Air() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    // Barely there: a dashed rim, a puff of wind inside, and the glints.
    art.Fill(Shape::Circle(c, r), Paint::Radial(c, r, Gradient{{0.0f, Color{0.9f, 0.97f, 1.0f, 0.0f}},
                                                              {0.85f, Color{0.85f, 0.95f, 1.0f, 0.06f}},
                                                              {1.0f, Color{0.8f, 0.92f, 1.0f, 0.22f}}}));
    // Sixteen steps of 22.5 degrees close the circle. Each dash takes 13 degrees and leaves a gap
    // of 9.5.
    for (int i = 0; i < 16; ++i) {
        float deg = 22.5f * static_cast<float>(i);
        // The wedge's outer corners lie at 1.3r so that its straight far side passes outside the
        // ring. With corners on the rim itself, that side would cut into the dash.
        Shape dash = Shape::Ring(c, r - 1.5f, 3.0f).Intersect(Shape::Polygon({c, OnCircle(c, r * 1.3f, deg), OnCircle(c, r * 1.3f, deg + 13.0f)}));
        // The wider dark copy gives the white dash an edge, so it can be seen on light and dark
        // backgrounds alike.
        art.Fill(dash.Grown(0.8f), Color{0.2f, 0.35f, 0.55f, 0.35f});
        art.Fill(dash, Color{1, 1, 1, 0.8f});
    }
    // Gusts: lines that end in a curl.
    for (auto [y, x0, x1, curl] : {std::tuple{-12.0f, -30.0f, 14.0f, 9.0f}, std::tuple{6.0f, -36.0f, 24.0f, 10.0f}, std::tuple{24.0f, -24.0f, 6.0f, 7.0f}}) {
        Vector2 end{c.x + x1, c.y + y};
        std::vector<Vector2> gust{{c.x + x0, c.y + y}, end};
        // The curl's centre is straight above the line's end, so 90 degrees is that end point and
        // the line runs into it smoothly. Ten steps of 27 degrees make three quarters of a turn,
        // up on the right and over to the left. Counting starts at 1 because step 0 would repeat
        // the end point.
        for (int k = 1; k <= 10; ++k) gust.push_back(OnCircle({end.x, end.y - curl}, curl, 90.0f - 27.0f * static_cast<float>(k)));
        art.Fill(Shape::Polyline(gust, 5.0f), Color{0.25f, 0.4f, 0.6f, 0.3f});
        art.Fill(Shape::Polyline(gust, 3.0f), Color{1, 1, 1, 0.85f});
    }
    // A temporary ball whose body is never painted; it only places the glints where the other
    // bubbles have them.
    GlossyBall(c, r, Color::White()).PaintHighlights(art, 0.6f);
    return art;
}

// Each canvas is painted anew on every call, as nothing is cached between them.
void ElementBubbleArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("bubble_fire", "Bubbles"), Fire());
    out.Add(CellSprite("bubble_flash", "Bubbles"), Flash());
    out.Add(CellSprite("bubble_volcano", "Bubbles"), Volcano());
    out.Add(CellSprite("bubble_meteor", "Bubbles"), Meteor());
    out.Add(CellSprite("bubble_cloud", "Bubbles"), Cloud());
    out.Add(CellSprite("bubble_sky", "Bubbles"), Sky());
    out.Add(CellSprite("bubble_air", "Bubbles"), Air());
}

}  // namespace artgen
