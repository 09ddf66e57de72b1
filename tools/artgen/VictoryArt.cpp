/*
 * Paints the pieces of the victory sequence, each on its own fixed-size canvas with y growing
 * downwards, and hands them to the output under their sprite names. A piece is built back to
 * front: later fills cover earlier ones, so the order of the Fill calls is part of the picture.
 * Edges are made in two ways: a grown shape painted first leaves a border outside, and a shape
 * minus its shrunken self leaves one inside. The pieces are independent of each other, except that
 * the tube and its liquid must keep matching geometry.
 */
#include "tools/artgen/VictoryArt.h"

#include <cmath>

namespace artgen {
namespace {

const Color kShadow{0.0f, 0.0f, 0.1f, 0.35f};
const Color kOutline = Rgb(0x24105E);  // the interface's deep purple

// The glass and the liquid share this canvas size so that one can lie on the other. The liquid's
// bubbles have a fixed count and spacing that suit a width of 640, so a new width means adjusting
// those too.
constexpr int kTubeWidth = 640, kTubeHeight = 120;
constexpr float kTubeInset = 22;  // glass wall: the liquid sits inside it

SpriteInfo VictorySprite(const char* name, float pivotY = 0.5f) {
    SpriteInfo info;
    info.name = name;
    info.folder = "Victory";
    info.pixelsPerUnit = kUiPixelsPerUnit;
    info.pivotY = pivotY;
    return info;
}

// A soft white highlight across the upper part of a rounded shape.
void Gloss(Canvas& art, Rect r, float radius, float strength) {
    // Half the radius is cut from each side to keep the band off the curved ends. For the tube (6
    // to 634 across, 6 to 114 down, radius 54) it runs from 33 to 607 and from 10 to about 51.
    Rect band{r.x0 + radius * 0.5f, r.y0 + 4, r.x1 - radius * 0.5f, r.y0 + (r.y1 - r.y0) * 0.42f};
    art.Fill(Shape::RoundedRect(band, radius * 0.5f),
             Paint::Linear({0, band.y0}, {0, band.y1}, Gradient{{0.0f, Color{1, 1, 1, strength}}, {1.0f, Color{1, 1, 1, 0}}}));
}

}  // namespace

Canvas VictoryArt::PipeTube() {
    Canvas art(kTubeWidth, kTubeHeight);
    const float w = kTubeWidth, h = kTubeHeight;
    const float r = h * 0.5f - 6;
    Rect outer{6, 6, w - 6, h - 6};
    Shape tube = Shape::RoundedRect(outer, r);
    art.Fill(tube, Paint::Linear({0, 6}, {0, h - 6}, Gradient(Rgb(0x9A7CF8), Rgb(0x4A2EA8))));
    art.Fill(tube.Subtract(tube.Grown(-3)), kOutline);
    // The empty glass: dark and see-through, so the liquid reads against it.
    Rect inner{kTubeInset, kTubeInset, w - kTubeInset, h - kTubeInset};
    const float ir = (inner.y1 - inner.y0) * 0.5f;
    art.Fill(Shape::RoundedRect(inner, ir), Paint::Linear({0, inner.y0}, {0, inner.y1},
                                                          Gradient(Color{0.1f, 0.06f, 0.3f, 0.85f}, Color{0.2f, 0.12f, 0.45f, 0.85f})));
    // Five dividers make the six slots.
    const float slot = (inner.x1 - inner.x0) / 6.0f;
    // A slot is 596 / 6, about 99.3 pixels, so the dividers stand near x = 121, 221, 320, 419 and
    // 519. Counting starts at 1 because the channel's own ends need no line.
    for (int i = 1; i < 6; ++i) {
        const float x = inner.x0 + slot * static_cast<float>(i);
        art.Fill(Shape::RoundedRect({x - 2, inner.y0 + 4, x + 2, inner.y1 - 4}, 2), Color{1, 1, 1, 0.28f});
    }
    Gloss(art, outer, r, 0.45f);
    return WithShadow(art, {0, 3}, 5, kShadow);
}

Canvas VictoryArt::PipeFill() {
    // Exactly the tube's inner channel, so the two line up when drawn at the same size.
    Canvas art(kTubeWidth, kTubeHeight);
    // Two pixels further in than the dark glass on each side, 24 to 616 by 24 to 96, so a thin
    // dark edge stays visible around the liquid.
    Rect inner{kTubeInset + 2, kTubeInset + 2, kTubeWidth - kTubeInset - 2, kTubeHeight - kTubeInset - 2};
    const float ir = (inner.y1 - inner.y0) * 0.5f;
    Shape liquid = Shape::RoundedRect(inner, ir);
    art.Fill(liquid, Paint::Linear({0, inner.y0}, {0, inner.y1},
                                   Gradient{{0.0f, Rgb(0xFFF3A0)}, {0.45f, Rgb(0xFFC21E)}, {1.0f, Rgb(0xF07A00)}}));
    // Bubbles rising in the liquid.
    for (int i = 0; i < 18; ++i) {
        // x runs from 42 to 594.5, and y takes 38, 62, 54, 46 in turn, since i * 7 % 4 gives 0, 3,
        // 2, 1. With radii of 3 to 5 the bubbles stay inside the liquid, so they need no clipping.
        const float x = inner.x0 + 18 + 32.5f * static_cast<float>(i);
        const float y = inner.y0 + 14 + static_cast<float>((i * 7) % 4) * 8;
        art.Fill(Shape::Circle({x, y}, 3.0f + static_cast<float>(i % 3)), Color{1, 1, 0.9f, 0.55f});
    }
    Gloss(art, inner, ir, 0.5f);
    return art;
}

Canvas VictoryArt::PipeMouth() {
    Canvas art(140, 110);
    // A funnel opening downwards, where the bubbles go in.
    Shape funnel = Shape::Polygon({{30, 6}, {110, 6}, {132, 96}, {8, 96}});
    Shape rim = Shape::RoundedRect({2, 84, 138, 106}, 10);
    art.Fill(funnel, Paint::Linear({0, 6}, {0, 96}, Gradient(Rgb(0x7A5AE8), Rgb(0x4A2EA8))));
    art.Fill(funnel.Subtract(funnel.Grown(-3)), kOutline);
    art.Fill(rim, Paint::Linear({0, 84}, {0, 106}, Gradient(Rgb(0xB8A0FF), Rgb(0x5A3CC8))));
    art.Fill(rim.Subtract(rim.Grown(-3)), kOutline);
    art.Fill(Shape::Ellipse({70, 95}, {50, 6}), Color{0.05f, 0.02f, 0.2f, 0.9f});
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas VictoryArt::StarGlow() {
    Canvas art(192, 192);
    const Vector2 c{96, 98};
    // The glow loses its last alpha at radius 92, just inside the 192-pixel canvas, so it ends
    // without a visible edge.
    art.Fill(Shape::Circle(c, 92), Paint::Radial(c, 92, Gradient{{0.0f, Color{1, 0.95f, 0.6f, 0.9f}}, {1.0f, Color{1, 0.8f, 0.2f, 0}}}));
    Shape star = Shape::Star(c, 60, 28, 5).Grown(-5).Grown(5);
    art.Fill(star.Grown(4), Rgb(0xB86A00));
    art.Fill(star, Paint::Radial({c.x - 10, c.y - 18}, 74, Gradient{{0.0f, Rgb(0xFFFFFF)}, {0.45f, Rgb(0xFFF07A)}, {1.0f, Rgb(0xFFB000)}}));
    art.Fill(Shape::Ellipse({c.x - 15, c.y - 18}, {13, 6}).Rotated({c.x - 15, c.y - 18}, -30), Color{1, 1, 1, 0.85f});
    return art;
}

// Both states use the same crown, band, 5-pixel edge and canvas, so one can replace the other
// without the shape jumping. The lit one adds jewels and tip beads; the unlit one is a single grey
// fill over crown and band together.
Canvas VictoryArt::Crown(bool lit) {
    Canvas art(220, 170);
    // Five points on a band, jewels on the band.
    Shape crown = Shape::Polygon({{20, 140}, {12, 40}, {62, 88}, {110, 18}, {158, 88}, {208, 40}, {200, 140}});
    Shape band = Shape::RoundedRect({18, 118, 202, 156}, 10);
    if (lit) {
        art.Fill(crown.Union(band).Grown(5), Rgb(0x8A4200));
        art.Fill(crown, Paint::Linear({0, 18}, {0, 140}, Gradient{{0.0f, Rgb(0xFFF8A8)}, {0.5f, Rgb(0xFFD21E)}, {1.0f, Rgb(0xF08A00)}}));
        art.Fill(band, Paint::Linear({0, 118}, {0, 156}, Gradient(Rgb(0xFFE066), Rgb(0xD07000))));
        const Color jewels[] = {Rgb(0xE8283C), Rgb(0x28B4F0), Rgb(0x3CD24A)};
        for (int i = 0; i < 3; ++i) {
            const Vector2 at{62.0f + 48.0f * static_cast<float>(i), 137};
            art.Fill(Shape::Circle(at, 11), Darken(jewels[i], 0.3f));
            art.Fill(Shape::Circle(at, 8), jewels[i]);
            art.Fill(Shape::Circle({at.x - 3, at.y - 3}, 2.5f), Color{1, 1, 1, 0.8f});
        }
        // The beads sit on the polygon's three tips, so moving a tip means moving its bead. At
        // radius 10 they reach from x = 2 to 218 and just fit the 220-pixel canvas.
        for (Vector2 tip : {Vector2{12, 40}, Vector2{110, 18}, Vector2{208, 40}}) {
            art.Fill(Shape::Circle(tip, 10), Rgb(0xFFF2A0));
        }
        art.Fill(Shape::Ellipse({78, 70}, {14, 6}).Rotated({78, 70}, -40), Color{1, 1, 1, 0.7f});
    } else {
        art.Fill(crown.Union(band).Grown(5), Color{0.1f, 0.08f, 0.25f, 0.85f});
        art.Fill(crown.Union(band), Paint::Linear({0, 18}, {0, 156}, Gradient(Rgb(0x7A7496), Rgb(0x4A4466))));
    }
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas VictoryArt::RibbonBody() {
    Canvas art(720, 170);
    // A banner bowed upwards in the middle, a fold at each end.
    std::vector<Vector2> top, bottom;
    // Both ends are included, giving 25 points from x = 30 to 690. The sine is 0 at the ends and 1
    // in the middle, so the top edge rises from y = 40 to 14 and the bottom one from 140 to 114.
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        const float x = 30 + 660 * t;
        const float bow = 26 * std::sin(t * 3.14159265f);
        top.push_back({x, 40 - bow});
        bottom.push_back({x, 140 - bow});
    }
    std::vector<Vector2> outline = top;
    // The bottom edge is walked backwards so that the outline goes round once; in forward order
    // the polygon would cross itself.
    outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
    Shape body = Shape::Polygon(outline);
    art.Fill(body.Grown(5), Rgb(0x6A0A1E));
    art.Fill(body, Paint::Linear({0, 14}, {0, 140}, Gradient{{0.0f, Rgb(0xFF6A7A)}, {0.5f, Rgb(0xE8283C)}, {1.0f, Rgb(0xA8102A)}}));
    // Gold seams along both edges.
    art.Fill(Shape::Polyline(top, 5).Intersect(body.Grown(-1)), Rgb(0xFFD21E));
    // The stroke runs along the edge itself, so the intersection trims the part that would cover
    // the dark border.
    art.Fill(Shape::Polyline(bottom, 5).Intersect(body.Grown(-1)), Rgb(0xFFD21E));
    std::vector<Vector2> shine;
    for (const Vector2& p : top) shine.push_back({p.x, p.y + 16});
    art.Fill(Shape::Polyline(shine, 6).Intersect(body.Grown(-8)), Color{1, 1, 1, 0.3f});
    return WithShadow(art, {0, 4}, 5, kShadow);
}

Canvas VictoryArt::RibbonTail() {
    Canvas art(170, 140);
    // The left tail; the right one is the same drawn mirrored.
    Shape tail = Shape::Polygon({{160, 20}, {160, 118}, {10, 124}, {50, 72}, {10, 18}});
    art.Fill(tail.Grown(5), Rgb(0x5A0818));
    art.Fill(tail, Paint::Linear({0, 18}, {0, 124}, Gradient(Rgb(0xC8203A), Rgb(0x800C22))));
    art.Fill(Shape::Polygon({{160, 20}, {160, 40}, {130, 30}}), Color{0, 0, 0, 0.3f});
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas VictoryArt::Sky() {
    // Stretched tall behind the camera's climb: clear sky above, fading out at the bottom
    // into the level's own background.
    Canvas art(32, 256);
    // Nothing changes from left to right, so 32 pixels are enough however wide it is stretched.
    // The last two stops share one colour and differ only in alpha, which lets the bottom fade
    // without a shift in tint.
    art.Fill(Shape::RoundedRect({0, 0, 32, 256}, 0),
             Paint::Linear({0, 0}, {0, 256},
                           Gradient{{0.0f, Rgb(0x3E7FE0)}, {0.55f, Rgb(0x8FD0FF)}, {0.85f, Color{0.75f, 0.9f, 1.0f, 0.9f}},
                                    {1.0f, Color{0.75f, 0.9f, 1.0f, 0.0f}}}));
    return art;
}

Canvas VictoryArt::Cloud() {
    Canvas art(320, 170);
    // The puffs are joined before painting because the edge colour is see-through: separate
    // circles would show denser patches where they overlap.
    Shape cloud = Shape::Circle({110, 90}, 58)
                      .Union(Shape::Circle({180, 70}, 62))
                      .Union(Shape::Circle({240, 100}, 48))
                      .Union(Shape::Circle({70, 118}, 38))
                      .Union(Shape::RoundedRect({40, 100, 290, 150}, 25));
    art.Fill(cloud.Grown(3), Color{0.55f, 0.7f, 0.9f, 0.6f});
    art.Fill(cloud, Paint::Linear({0, 10}, {0, 150}, Gradient(Rgb(0xFFFFFF), Rgb(0xDCEBFA))));
    art.Fill(Shape::Circle({170, 52}, 26), Color{1, 1, 1, 0.6f});
    return art;
}

Canvas VictoryArt::Bird() {
    Canvas art(110, 70);
    // A small dark gull in flight: two arched wings and a body.
    std::vector<Vector2> left, right;
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        // The left wing runs from (8, 30) to (55, 44), arching up by 18, and the right one mirrors
        // it about x = 55. They meet at a point the body covers.
        left.push_back({8 + 47 * t, 30 - 18 * std::sin(t * 3.14159265f) + 14 * t});
        right.push_back({55 + 47 * t, 44 - 18 * std::sin(t * 3.14159265f) - 14 * t});
    }
    art.Fill(Shape::Polyline(left, 7).Union(Shape::Polyline(right, 7)), Rgb(0x2A2850));
    art.Fill(Shape::Ellipse({55, 46}, {9, 6}), Rgb(0x2A2850));
    return art;
}

Canvas VictoryArt::Hill() {
    Canvas art(1300, 520);
    Shape back = Shape::Ellipse({350, 330}, {520, 230}).Union(Shape::Ellipse({1000, 300}, {480, 250}));
    art.Fill(back.Intersect(Shape::RoundedRect({0, 0, 1300, 520}, 0)),
             Paint::Linear({0, 60}, {0, 520}, Gradient(Rgb(0x6ED24A), Rgb(0x2E8A24))));
    Shape front = Shape::Ellipse({650, 470}, {760, 260});
    art.Fill(front.Intersect(Shape::RoundedRect({0, 0, 1300, 520}, 0)),
             Paint::Linear({0, 210}, {0, 520}, Gradient(Rgb(0x8CEB5A), Rgb(0x3CB52E))));
    // Flowers dotted over the grass.
    const Color petals[] = {Rgb(0xFFFFFF), Rgb(0xFFD21E), Rgb(0xFF8AB4)};
    for (int i = 0; i < 22; ++i) {
        const float x = 40 + 57 * static_cast<float>(i);
        // The remainder scatters the flowers without any randomness: i = 4 gives 148 and y = 448,
        // while i = 5 gives 185 % 170 = 15 and y = 315.
        const float y = 300 + static_cast<float>((i * 37) % 170);
        art.Fill(Shape::Star({x, y}, 9, 4, 5), petals[i % 3]);
        art.Fill(Shape::Circle({x, y}, 3), Rgb(0xF08A00));
    }
    return art;
}

Canvas VictoryArt::Rainbow() {
    Canvas art(1000, 520);
    const Color bands[] = {Rgb(0xF0283C), Rgb(0xFF8A1E), Rgb(0xFFD21E), Rgb(0x3CD24A), Rgb(0x28A0F0), Rgb(0x8A5AE8)};
    const Vector2 c{500, 520};
    for (int i = 0; i < 6; ++i) {
        // The step equals the ring's thickness, so the bands touch without overlapping; at 0.8
        // alpha an overlap would show as a line. The radii run 480, 446, 412 and so on down to
        // 310.
        const float r = 480 - 34 * static_cast<float>(i);
        art.Fill(Shape::Ring(c, r, 34), WithAlpha(bands[i], 0.8f));
    }
    return art;
}

Canvas VictoryArt::Island() {
    Canvas art(900, 420);
    // A floating island: grass on top, rock tapering below, a few gold coins about.
    Shape rock = Shape::Polygon({{40, 120}, {860, 120}, {700, 300}, {520, 400}, {380, 390}, {200, 290}});
    art.Fill(rock, Paint::Linear({0, 120}, {0, 400}, Gradient(Rgb(0xB08660), Rgb(0x5A3E2A))));
    art.Fill(rock.Subtract(rock.Grown(-4)), Rgb(0x3A2418));
    Shape grass = Shape::RoundedRect({20, 80, 880, 150}, 35);
    art.Fill(grass, Paint::Linear({0, 80}, {0, 150}, Gradient(Rgb(0x8CEB5A), Rgb(0x3CB52E))));
    art.Fill(grass.Subtract(grass.Grown(-3)), Rgb(0x1E7A1E));
    for (int i = 0; i < 7; ++i) {
        // The heights come out as 96, 109, 102, 115, 108, 101 and 114, which keeps the coins on
        // the grass strip between 80 and 150.
        const Vector2 at{150.0f + 100.0f * static_cast<float>(i), 96.0f + static_cast<float>((i * 13) % 20)};
        art.Fill(Shape::Ellipse(at, {18, 9}), Rgb(0xA85A00));
        art.Fill(Shape::Ellipse({at.x, at.y - 3}, {18, 9}), Rgb(0xFFC81E));
    }
    return WithShadow(art, {0, 6}, 8, kShadow);
}

Canvas VictoryArt::Stage() {
    Canvas art(900, 360);
    // The queen's stage: a round golden-edged dais on a red carpet.
    Shape carpet = Shape::Polygon({{380, 150}, {520, 150}, {640, 360}, {260, 360}});
    // Goes down first: the dais is painted over it, so the carpet shows only below y = 230.
    art.Fill(carpet, Paint::Linear({0, 150}, {0, 360}, Gradient(Rgb(0xE8283C), Rgb(0x900C22))));
    Shape side = Shape::RoundedRect({80, 110, 820, 230}, 60);
    art.Fill(side, Paint::Linear({0, 110}, {0, 230}, Gradient(Rgb(0xB88AF0), Rgb(0x5A3CC8))));
    art.Fill(side.Subtract(side.Grown(-4)), kOutline);
    Shape top = Shape::Ellipse({450, 110}, {370, 70});
    art.Fill(top.Grown(6), Rgb(0xD07000));
    art.Fill(top, Paint::Linear({0, 40}, {0, 180}, Gradient(Rgb(0xFFF2D0), Rgb(0xE8D2A8))));
    art.Fill(Shape::Ring({450, 110}, 320, 10).Intersect(top), Color{1.0f, 0.8f, 0.2f, 0.6f});
    return WithShadow(art, {0, 5}, 6, kShadow);
}

void VictoryArt::Generate(SpriteOutput& out) {
    out.Add(VictorySprite("pipe_tube"), PipeTube());
    out.Add(VictorySprite("pipe_fill"), PipeFill());
    out.Add(VictorySprite("pipe_mouth"), PipeMouth());
    out.Add(VictorySprite("star_glow"), StarGlow());
    out.Add(VictorySprite("crown_lit"), Crown(true));
    out.Add(VictorySprite("crown_unlit"), Crown(false));
    out.Add(VictorySprite("ribbon_body"), RibbonBody());
    out.Add(VictorySprite("ribbon_tail"), RibbonTail());
    out.Add(VictorySprite("sky"), Sky());
    out.Add(VictorySprite("cloud"), Cloud());
    out.Add(VictorySprite("bird"), Bird());
    // The hill, island and stage take a pivot of 1 and the rainbow 0, so these four are placed by
    // an edge and the other pieces by their middle.
    out.Add(VictorySprite("hill", 1.0f), Hill());
    out.Add(VictorySprite("rainbow", 0.0f), Rainbow());
    out.Add(VictorySprite("island", 1.0f), Island());
    out.Add(VictorySprite("stage", 1.0f), Stage());
}

}  // namespace artgen
