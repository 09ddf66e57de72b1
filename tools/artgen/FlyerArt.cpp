/*
 * Draws the effect sprites, each on its own blank cell-sized canvas and measured in pixels from
 * the shared centre `c`, with y growing downwards. Layers are painted back to front, and a dark
 * outline comes from filling a grown or wider copy of a shape before the shape itself, so the
 * order of the fills matters. Generate names the finished canvases and hands them to the output.
 * CrossbowSeat isn't among those, as it needs an angle from its caller.
 */
#include "tools/artgen/FlyerArt.h"

#include <cmath>

namespace artgen {

namespace {
const Vector2 c = kCellCentre;
const Color kOutline = Rgb(0x2A1A10);

// `count` arcs spread evenly round the centre, each `span` degrees long from `offset`.
Canvas Arcs(int count, float radius, float offset, float span, float width, Color colour) {
    Canvas art(kCellSize, kCellSize);
    for (int i = 0; i < count; ++i) {
        // The starts are 360 / count degrees apart, so the gap between arcs is that step minus
        // `span`. TargetRingBig, with 4 arcs of 66 degrees from offset 12, starts them at 12, 102,
        // 192 and 282 and leaves gaps of 24.
        const float from = 360.0f / static_cast<float>(count) * static_cast<float>(i) + offset;
        std::vector<Vector2> arc;
        // Eleven points make ten straight pieces per arc, whatever the span, so a much longer span
        // would look more angular.
        for (int k = 0; k <= 10; ++k) arc.push_back(OnCircle(c, radius, from + span * static_cast<float>(k) / 10.0f));
        art.Fill(Shape::Polyline(arc, width), colour);
    }
    return art;
}
}  // namespace

Canvas FlyerArt::Bee() {
    Canvas art(kCellSize, kCellSize);
    // Wings above, striped body pointing down (the direction of flight).
    for (float side : {-1.0f, 1.0f}) {
        // Each wing turns about its own centre, and the sign of `side` mirrors both position and
        // tilt. The wings are painted before the body so that it covers their inner ends.
        Shape wing = Shape::Ellipse({c.x + side * 22, c.y - 18}, {20, 13}).Rotated({c.x + side * 22, c.y - 18}, side * 30);
        art.Fill(wing.Grown(3), WithAlpha(kOutline, 0.7f));
        art.Fill(wing, Color{0.85f, 0.95f, 1.0f, 0.85f});
    }
    Shape body = Shape::Ellipse({c.x, c.y + 6}, {19, 27});
    art.Fill(body.Grown(4), kOutline);
    art.Fill(body, Paint::Linear({c.x, c.y - 20}, {c.x, c.y + 34}, Gradient{{0.0f, Rgb(0xFFE04A)}, {1.0f, Rgb(0xF0A010)}}));
    for (float y : {-4.0f, 10.0f, 24.0f}) {
        // The stripes are 44 wide against a body of 38, and the intersection trims them to its
        // curve. Without it they would stick out over the outline.
        art.Fill(Shape::RoundedRect({c.x - 22, c.y + y - 3, c.x + 22, c.y + y + 4}, 0).Intersect(body), kOutline);
    }
    // The base lies 2 pixels inside the body's lower end at c.y + 33, so no gap shows between
    // them.
    Shape sting = Shape::Polygon({{c.x - 5, c.y + 31}, {c.x + 5, c.y + 31}, {c.x, c.y + 44}});
    art.Fill(sting, kOutline);
    for (float side : {-1.0f, 1.0f}) art.Fill(Shape::Circle({c.x + side * 8, c.y - 16}, 4), Color::White());
    return art;
}

Canvas FlyerArt::Crossbow() {
    Canvas art(kCellSize, kCellSize);
    // The bow across the top, the stock down the middle and a bolt pointing up.
    std::vector<Vector2> bow{{c.x - 40, c.y + 2}, {c.x - 26, c.y - 18}, {c.x, c.y - 24}, {c.x + 26, c.y - 18}, {c.x + 40, c.y + 2}};
    // The same path is stroked at 14 and then at 8, which leaves a 3 pixel outline along both
    // sides.
    art.Fill(Shape::Polyline(bow, 14), kOutline);
    art.Fill(Shape::Polyline(bow, 8), Paint::Linear({c.x, c.y - 24}, {c.x, c.y + 2}, Gradient{{0.0f, Rgb(0xC98A4B)}, {1.0f, Rgb(0x7A4A22)}}));
    // The string joins the two end points of `bow`, so it has to move with them. The stock is
    // painted later and hides its middle.
    art.Fill(Shape::Segment({c.x - 40, c.y + 2}, {c.x + 40, c.y + 2}, 3), Color{0.95f, 0.95f, 0.9f, 1.0f});
    Shape stock = Shape::RoundedRect({c.x - 7, c.y - 20, c.x + 7, c.y + 36}, 5);
    art.Fill(stock.Grown(3), kOutline);
    art.Fill(stock, Rgb(0x8B5A2B));
    Shape bolt = Shape::Segment({c.x, c.y + 10}, {c.x, c.y - 40}, 5);
    art.Fill(bolt.Grown(2), kOutline);
    art.Fill(bolt, Rgb(0xDADADA));
    // The head's base sits 2 pixels below the bolt's upper end, so the two overlap and read as one
    // arrow.
    Shape head = Shape::Polygon({{c.x - 11, c.y - 38}, {c.x + 11, c.y - 38}, {c.x, c.y - 58}});
    art.Fill(head.Grown(3), kOutline);
    art.Fill(head, Paint::Linear({c.x, c.y - 58}, {c.x, c.y - 38}, Gradient{{0.0f, Color::White()}, {1.0f, Rgb(0x9AA4AE)}}));
    return art;
}

Canvas FlyerArt::CrossbowSeat(float degrees) {
    Canvas art(kCellSize, kCellSize);
    // A wide dark ring under a narrow light one leaves 2.5 pixels of dark on either side of the
    // light line.
    art.Fill(Shape::Ring(c, 40, 9), Color{0.1f, 0.06f, 0.03f, 0.45f});
    art.Fill(Shape::Ring(c, 40, 4), Color{1.0f, 0.95f, 0.8f, 0.8f});
    // The tip lies at radius 56 and the base corners at radius 36, 16 degrees to either side, so
    // the notch crosses the whole ring. For 90 degrees the tip is straight below the centre and
    // the corners are at 74 and 106.
    Shape notch = Shape::Polygon({OnCircle(c, 56, degrees), OnCircle(c, 36, degrees - 16.0f), OnCircle(c, 36, degrees + 16.0f)});
    art.Fill(notch.Grown(2), Color{0.1f, 0.06f, 0.03f, 0.7f});
    art.Fill(notch, Rgb(0xFFE9A8));
    return art;
}

Canvas FlyerArt::Missile() {
    Canvas art(kCellSize, kCellSize);
    Shape body = Shape::RoundedRect({c.x - 13, c.y - 34, c.x + 13, c.y + 28}, 12);
    Shape nose = Shape::Ellipse({c.x, c.y - 36}, {13, 20});
    Shape fins = Shape::Polygon({{c.x - 13, c.y + 8}, {c.x - 28, c.y + 34}, {c.x - 13, c.y + 26}})
                     .Union(Shape::Polygon({{c.x + 13, c.y + 8}, {c.x + 28, c.y + 34}, {c.x + 13, c.y + 26}}));
    Shape flame = Shape::Polygon({{c.x - 9, c.y + 28}, {c.x + 9, c.y + 28}, {c.x, c.y + 58}});
    // The flame goes down first, so the body's outline covers its top edge. Its last stop has zero
    // alpha, which lets the tip fade into the background.
    art.Fill(flame, Paint::Linear({c.x, c.y + 28}, {c.x, c.y + 58}, Gradient{{0.0f, Rgb(0xFFF2A0)}, {1.0f, Color{1.0f, 0.35f, 0.0f, 0.0f}}}));
    art.Fill(fins.Grown(3), kOutline);
    art.Fill(fins, Rgb(0xD83A2E));
    // Body and nose are joined before growing, so one outline runs round both and no dark seam is
    // drawn where they meet. It also covers the inner ends of the fins.
    art.Fill(body.Union(nose).Grown(3), kOutline);
    art.Fill(body, Paint::Linear({c.x - 13, c.y}, {c.x + 13, c.y}, Gradient{{0.0f, Rgb(0xF4F4F4)}, {1.0f, Rgb(0xA8B0B8)}}));
    art.Fill(nose, Rgb(0xD83A2E));
    art.Fill(Shape::Circle({c.x, c.y - 6}, 6), Rgb(0x5AC8FA));
    return art;
}

Canvas FlyerArt::TargetRingSmall() {
    Canvas art(kCellSize, kCellSize);
    art.Fill(Shape::Ring(c, 44, 7), Rgb(0xFF3B30));
    for (int i = 0; i < 4; ++i) {
        const float a = 90.0f * static_cast<float>(i);
        // The four ticks run from radius 30 to 58, crossing the ring at 44 by 14 pixels on each
        // side.
        art.Fill(Shape::Segment(OnCircle(c, 30, a), OnCircle(c, 58, a), 7), Rgb(0xFF3B30));
    }
    art.Fill(Shape::Circle(c, 6), Rgb(0xFF3B30));
    return art;
}

Canvas FlyerArt::TargetRingBig() { return Arcs(4, 56, 12, 66, 6, Color{1.0f, 0.85f, 0.2f, 1.0f}); }

Canvas FlyerArt::RotateBorder() { return Arcs(8, 60, 0, 24, 5, Color{1, 1, 1, 0.95f}); }

Canvas FlyerArt::Explosion() {
    Canvas art(kCellSize, kCellSize);
    // The radial gradient has the same radius, 62, as the star, so its last colour falls at the
    // outer edge. The smaller star and the white circle then cover the middle.
    art.Fill(Shape::Star(c, 62, 34, 12), Paint::Radial(c, 62, Gradient{{0.0f, Rgb(0xFFF6B0)}, {0.6f, Rgb(0xFF9A1F)}, {1.0f, Rgb(0xD8321E)}}));
    art.Fill(Shape::Star(c, 40, 22, 9, 20), Rgb(0xFFF6B0));
    art.Fill(Shape::Circle(c, 16), Color::White());
    return art;
}

Canvas FlyerArt::Ufo() {
    Canvas art(kCellSize, kCellSize);
    // The ellipse would reach down to c.y + 12; the clip cuts it flat at c.y - 4, so the dome
    // seems to stand on the disc.
    Shape dome = Shape::Ellipse({c.x, c.y - 10}, {24, 22}).Intersect(Shape::RoundedRect({0, 0, 128, c.y - 4}, 0));
    Shape disc = Shape::Ellipse({c.x, c.y + 2}, {56, 16});
    Shape beam = Shape::Polygon({{c.x - 20, c.y + 12}, {c.x + 20, c.y + 12}, {c.x + 40, c.y + 64}, {c.x - 40, c.y + 64}});
    // The beam starts at c.y + 12, inside the disc's lower edge at c.y + 18. Painting it first
    // lets the disc hide the straight top.
    art.Fill(beam, Paint::Linear({c.x, c.y + 12}, {c.x, c.y + 64}, Gradient{{0.0f, Color{0.6f, 1.0f, 0.7f, 0.7f}}, {1.0f, Color{0.6f, 1.0f, 0.7f, 0.0f}}}));
    art.Fill(disc.Grown(3), kOutline);
    art.Fill(disc, Paint::Linear({c.x, c.y - 14}, {c.x, c.y + 18}, Gradient{{0.0f, Rgb(0xD0D8E0)}, {1.0f, Rgb(0x6A7480)}}));
    art.Fill(dome.Grown(3), kOutline);
    art.Fill(dome, Color{0.55f, 0.85f, 1.0f, 0.9f});
    // Five lights sit 20 pixels apart, from -40 to 40, within the disc's half-width of 56.
    for (int i = -2; i <= 2; ++i) art.Fill(Shape::Circle({c.x + 20.0f * static_cast<float>(i), c.y + 4}, 4), Rgb(0xFFE04A));
    return art;
}

void FlyerArt::Generate(SpriteOutput& out) {
    // The string is the sprite's name in the output and needn't match the method: Explosion goes
    // out as "rocket_explosion".
    out.Add(CellSprite("bee", "Effects"), Bee());
    out.Add(CellSprite("crossbow", "Effects"), Crossbow());
    out.Add(CellSprite("missile", "Effects"), Missile());
    out.Add(CellSprite("target_ring_small", "Effects"), TargetRingSmall());
    out.Add(CellSprite("target_ring_big", "Effects"), TargetRingBig());
    out.Add(CellSprite("rotate_border", "Effects"), RotateBorder());
    out.Add(CellSprite("rocket_explosion", "Effects"), Explosion());
    out.Add(CellSprite("ufo", "Effects"), Ufo());
}

}  // namespace artgen
