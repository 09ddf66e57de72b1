/*
 * Builds transparent cell-sized overlays that leave the ball beneath visible around the mark.
 * Shapes are combined first with unions, cuts and intersections, then filled from back to front,
 * with details such as labels and highlights on top. The badges, the slime and the magnet end in
 * FinishIcon, while the face and the rocket are returned as painted. Positions are measured from
 * the cell's centre, so a mark lines up with a ball centred in the same cell.
 */
#include "tools/artgen/KindMarkArt.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/artgen/FaceKit.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/OverlayArt.h"
#include "tools/artgen/Resample.h"

namespace artgen {

Canvas KindMarkArt::StepBadge(const char* text, bool burst) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c{kCellCentre.x, kCellCentre.y + 2};
    if (burst) {
        // The burst alternates between radii 38 and 31 over 12 points, so even its notches reach
        // as far out as the round badge. The same label height therefore fits both.
        Shape badge = Shape::Star(c, 38, 31, 12).Grown(-2).Grown(2);
        PaintIcon(art, badge, Rgb(0xFFE066), Rgb(0xF08A00), Rgb(0x7A3A00));
        PaintLabel(art, text, c, 28, Color::White(), Rgb(0x8A3A00));
    } else {
        Shape badge = Shape::Circle(c, 31);
        PaintIcon(art, badge, Rgb(0x9CF06A), Rgb(0x2E9A2A), Rgb(0x0E4A14));
        art.Fill(Shape::Ring(c, 27, 2), Color{1, 1, 1, 0.5f});
        PaintLabel(art, text, c, 28, Color::White(), Rgb(0x0E4A14));
    }
    return FinishIcon(art);
}

Canvas KindMarkArt::Poison() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    // Slime: a wavy cap across the top with drips running down, clipped to the ball.
    std::vector<Vector2> edge;
    for (int i = 0; i <= 30; ++i) {
        // The 31 samples run from the ball's left edge to its right edge. The sine argument ends
        // at 27 radians, giving a little over four waves, each swinging 4 pixels either way.
        float x = c.x - r + 2.0f * r * static_cast<float>(i) / 30.0f;
        edge.push_back({x, c.y - r * 0.38f + 4.0f * std::sin(static_cast<float>(i) * 0.9f)});
    }
    // These two corners close the outline above the ball; the later clip trims the excess.
    edge.push_back({c.x + r, c.y - r - 2});
    edge.push_back({c.x - r, c.y - r - 2});
    Shape slime = Shape::Polygon(edge);
    for (auto [dx, len, w] : {std::tuple{-0.55f, 0.32f, 7.0f}, std::tuple{-0.12f, 0.5f, 8.5f}, std::tuple{0.42f, 0.26f, 7.0f}}) {
        // dx and len are fractions of the radius, while w is in pixels. The middle drip starts at
        // -0.4r and ends at 0.1r, just below the ball's centre.
        Vector2 top{c.x + dx * r, c.y - r * 0.4f};
        Vector2 end{top.x, top.y + len * r};
        // The end circle's radius is 0.68 of the width, more than the segment's half width, so
        // each drip swells into a drop: 5.8 against 4.25 for the middle one.
        slime = slime.Union(Shape::Segment(top, end, w)).Union(Shape::Circle(end, w * 0.68f));
    }
    slime = slime.Intersect(Shape::Circle(c, r - 1));
    art.Fill(slime, Paint::Linear({0, c.y - r}, {0, c.y + r * 0.2f}, Gradient(Rgb(0x9CFF3A), Rgb(0x3AA010))));
    // Taken after the clip, so the dark rim also follows the slime's curved edge along the ball.
    art.Fill(slime.Subtract(slime.Grown(-2.0f)), Color{0.05f, 0.3f, 0.0f, 0.6f});
    art.Fill(Shape::Ellipse({c.x - r * 0.45f, c.y - r * 0.62f}, {9, 4}).Rotated({c.x - r * 0.45f, c.y - r * 0.62f}, -25),
             Color{1, 1, 1, 0.6f});
    // Skull, low on the ball so the slime does not hide it.
    PaintSkull(art, {c.x, c.y + 16}, 17);
    return FinishIcon(art);
}

Canvas KindMarkArt::Magnet() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c{kCellCentre.x, kCellCentre.y + 4};
    // U shape open to the top: the lower half of a thick ring and two legs.
    const float bend = 19.0f, thick = 15.0f, legTop = c.y - 26;
    Shape lower = Shape::Ring(c, bend, thick).Intersect(Shape::RoundedRect({c.x - 40, c.y, c.x + 40, c.y + 40}, 0));
    // The legs share the ring's width, 11.5 to 26.5 from the centre, and run half a pixel past the
    // cut at c.y so that no seam shows at the join.
    Shape legs = Shape::RoundedRect({c.x - bend - thick * 0.5f, legTop, c.x - bend + thick * 0.5f, c.y + 0.5f}, 0)
                     .Union(Shape::RoundedRect({c.x + bend - thick * 0.5f, legTop, c.x + bend + thick * 0.5f, c.y + 0.5f}, 0));
    Shape magnet = lower.Union(legs);
    PaintIcon(art, magnet, Rgb(0xFF6A6A), Rgb(0xC0102A), Rgb(0x4A0610));
    // Silver pole tips.
    for (float side : {-1.0f, 1.0f}) {
        // The tips cover the top 11 pixels of each leg and must be painted after the red body.
        Rect tip{c.x + side * bend - thick * 0.5f, legTop, c.x + side * bend + thick * 0.5f, legTop + 11};
        art.Fill(Shape::RoundedRect(tip, 0), Paint::Linear({tip.x0, 0}, {tip.x1, 0},
                                                          Gradient{{0.0f, Rgb(0xF4F8FC)}, {0.6f, Rgb(0xB8C4D0)}, {1.0f, Rgb(0x7A8694)}}));
        art.Fill(Shape::Segment({tip.x0, tip.y1}, {tip.x1, tip.y1}, 1.5f), Color{0.1f, 0.1f, 0.2f, 0.7f});
    }
    // Pull lines above the poles.
    for (float side : {-1.0f, 1.0f}) {
        Vector2 from{c.x + side * bend, legTop - 6};
        art.Fill(Shape::Segment(from, {from.x + side * 6, from.y - 9}, 3), Color{1.0f, 1.0f, 0.8f, 0.95f});
        // The minus signs place this line towards the gap between the poles and lean it inwards,
        // while the first one leans outwards. At the right pole they start at c.x + 12 and c.x +
        // 19.
        art.Fill(Shape::Segment({from.x - side * 7, from.y}, {from.x - side * 9, from.y - 10}, 3), Color{1.0f, 1.0f, 0.8f, 0.95f});
    }
    return FinishIcon(art);
}

Canvas KindMarkArt::SpitFace() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Looks and opens its mouth to the left.
    PaintEye(art, {c.x - 16, c.y - 14}, 9, Rgb(0x2A2A6A));
    PaintEye(art, {c.x + 10, c.y - 14}, 9, Rgb(0x2A2A6A));
    Vector2 m{c.x - 22, c.y + 16};
    Shape mouth = Shape::Ellipse(m, {15, 12});
    art.Fill(mouth.Grown(2.5f), Rgb(0x3A0A14));
    art.Fill(mouth, Rgb(0x8A1428));
    // Clipping to the mouth keeps the tongue from spilling over the lips.
    art.Fill(Shape::Ellipse({m.x + 2, m.y + 6}, {9, 5}).Intersect(mouth), Rgb(0xFF7A8A));
    // The bubble it spits, leaving the lips.
    for (auto [at, rr] : {std::pair{Vector2{c.x - 48, c.y + 10}, 8.0f}, std::pair{Vector2{c.x - 56, c.y - 6}, 4.5f}}) {
        art.Fill(Shape::Circle(at, rr), Color{0.9f, 0.97f, 1.0f, 0.55f});
        // A ring 1.6 wide at rr - 0.8 has its outer edge exactly at rr, so the outline does not
        // enlarge the bubble.
        art.Fill(Shape::Ring(at, rr - 0.8f, 1.6f), Color{0.1f, 0.2f, 0.4f, 0.75f});
        art.Fill(Shape::Circle({at.x - rr * 0.35f, at.y - rr * 0.35f}, rr * 0.3f), Color::White());
    }
    // Puffed cheek on the far side.
    PaintCheek(art, {c.x + 24, c.y + 8}, 9);
    return art;
}

Canvas KindMarkArt::RocketBadge() {
    Canvas art(kCellSize, kCellSize);
    // The target point is 28 from the right edge and 34 from the top, and scaling to 0.62 keeps
    // the rocket small enough for that corner.
    DrawScaled(art, OverlayArt::Rocket(), kCellCentre, {kCellSize - 28.0f, 34.0f}, 0.62f);
    return art;
}

}  // namespace artgen
