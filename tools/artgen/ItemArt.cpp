/*
 * Paints cell-sized pictures of creatures, plants and a ring-shaped switch, and registers them in
 * the Items folder together with three crabs drawn by CrabArt. Depth comes from paint order alone:
 * dark grown shapes go down first as outlines, then the coloured fills, then faces and highlights.
 * Where a GlossyBall is used, its Look is changed before it paints. Each picture passes through
 * WithShadow last, so the shadow follows the finished silhouette.
 */
#include "tools/artgen/ItemArt.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "tools/artgen/CrabArt.h"
#include "tools/artgen/FaceKit.h"
#include "tools/artgen/GlossyBall.h"

namespace artgen {

namespace {

const Color kItemShadow{0.0f, 0.0f, 0.1f, 0.4f};

// One bat wing spreading to the left from the shoulder, with a scalloped trailing edge.
Shape BatWing(Vector2 shoulder) {
    Shape wing = Shape::Polygon({{shoulder.x, shoulder.y - 10}, {shoulder.x - 20, shoulder.y - 26}, {shoulder.x - 46, shoulder.y - 16},
                                 {shoulder.x - 42, shoulder.y + 14}, {shoulder.x, shoulder.y + 12}});
    // Each circle's top reaches shoulder.y + 11, while the wing's lower edge lies between 12 and
    // 14 below the shoulder, so the bites are only two to three pixels deep.
    for (auto [dx, rr] : {std::pair{-34.0f, 9.0f}, std::pair{-18.0f, 9.0f}})
        wing = wing.Subtract(Shape::Circle({shoulder.x + dx, shoulder.y + 20}, rr));
    return wing.Grown(-1.5f).Grown(1.5f);
}

}  // namespace

Canvas ItemArt::Bat() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c{kCellCentre.x, kCellCentre.y + 4};
    const Color wingLight = Rgb(0x8A5AD0), wingDark = Rgb(0x4A2A8A), ink = Rgb(0x1A0A30);
    Shape left = BatWing({c.x - 12, c.y});
    // Mirroring about c.x puts the right shoulder at c.x + 12, which is where the bone lines below
    // start. Joining the wings first lets one outline and one clip serve both.
    Shape wings = left.Union(MirroredX(left, c.x));
    art.Fill(wings.Grown(2.5f), ink);
    art.Fill(wings, Paint::Linear({0, c.y - 26}, {0, c.y + 16}, Gradient(wingLight, wingDark)));
    for (float side : {-1.0f, 1.0f})
        for (float deg : {-150.0f, 170.0f}) {
            Vector2 from{c.x + side * 12, c.y - 6};
            // For the right wing, 180 - deg mirrors the angle across the vertical: -150 becomes
            // 330 and 170 becomes 10. The bones are 36 long and rely on the intersection to stop
            // at the wing's edge.
            Vector2 to = OnCircle(from, 36, side < 0 ? deg : 180.0f - deg);
            art.Fill(Shape::Segment(from, to, 1.6f).Intersect(wings), Color{0.1f, 0.0f, 0.2f, 0.5f});
        }
    // Round furry body with pointy ears.
    for (float side : {-1.0f, 1.0f})
        art.Fill(Shape::Polygon({{c.x + side * 6, c.y - 20}, {c.x + side * 18, c.y - 40}, {c.x + side * 20, c.y - 14}}).Grown(2), ink);
    GlossyBall body(c, 22, Rgb(0x6A3AB0));
    body.Look().shadow = Rgb(0x14062A);
    art.Fill(body.Disc().Grown(2.5f), ink);
    body.PaintBody(art);
    PaintEye(art, {c.x - 8, c.y - 4}, 7, Rgb(0xFFC020));
    PaintEye(art, {c.x + 8, c.y - 4}, 7, Rgb(0xFFC020));
    art.Fill(SmileShape({c.x, c.y + 9}, 8), ink);
    for (float side : {-1.0f, 1.0f})
        art.Fill(Shape::Polygon({{c.x + side * 2, c.y + 8}, {c.x + side * 6, c.y + 8}, {c.x + side * 4, c.y + 13}}), Color::White());
    PaintCheek(art, {c.x - 14, c.y + 6}, 5);
    PaintCheek(art, {c.x + 14, c.y + 6}, 5);
    body.PaintHighlights(art, 0.5f);
    return WithShadow(art, {0, 4}, 4, kItemShadow);
}

Canvas ItemArt::Frog() {
    Canvas art(kCellSize, kCellSize);
    // The body sits 10 below the cell's centre to make room for the eyes, whose outlines rise to
    // 47.5 above c.
    const Vector2 c{kCellCentre.x, kCellCentre.y + 10};
    const Color skin = Rgb(0x5AC83A), ink = Rgb(0x0A3A10);
    // Back feet splayed out at the bottom.
    for (float side : {-1.0f, 1.0f}) {
        Shape foot = Shape::Ellipse({c.x + side * 30, c.y + 30}, {16, 8});
        art.Fill(foot.Grown(2.5f), ink);
        art.Fill(foot, Rgb(0x3AA02A));
    }
    GlossyBall body(c, 36, skin);
    body.Look().shadow = Rgb(0x0A4A14);
    art.Fill(Shape::Ellipse(c, {40, 32}).Grown(2.5f), ink);
    // The ball only supplies the lighting here: its shader fills a wider, flatter ellipse in place
    // of the round disc. The ellipse reaches 40 sideways, so the shader is also used 4 pixels
    // beyond the ball's radius of 36.
    art.Fill(Shape::Ellipse(c, {40, 32}), body.Shader().AsPaint());
    art.Fill(Shape::Ellipse({c.x, c.y + 14}, {26, 14}), Rgb(0xD8F4A0));
    // Eyes on top of the head.
    for (float side : {-1.0f, 1.0f}) {
        Vector2 e{c.x + side * 20, c.y - 30};
        GlossyBall bump(e, 15, skin);
        bump.Look().shadow = Rgb(0x0A4A14);
        art.Fill(bump.Disc().Grown(2.5f), ink);
        bump.PaintBody(art);
        PaintEye(art, {e.x, e.y + 1}, 9, Rgb(0x8A5A10));
    }
    // Only the ring's lower arc survives the clip at c.y. With radius 24 and a centre 14 higher,
    // the mouth is about 39 wide, since sqrt(24 * 24 - 14 * 14) is 19.5, and it dips to about c.y
    // + 10.
    art.Fill(Shape::Ring({c.x, c.y - 14}, 24, 3).Intersect(Shape::RoundedRect({c.x - 30, c.y, c.x + 30, c.y + 20}, 0)), ink);
    PaintCheek(art, {c.x - 26, c.y + 2}, 7);
    PaintCheek(art, {c.x + 26, c.y + 2}, 7);
    // Front feet.
    for (float side : {-1.0f, 1.0f}) {
        // These feet come after the body and belly and so stand in front, unlike the back pair
        // painted before them.
        Vector2 f{c.x + side * 14, c.y + 32};
        art.Fill(Shape::Ellipse(f, {10, 6}).Grown(2.5f), ink);
        art.Fill(Shape::Ellipse(f, {10, 6}), Rgb(0x4AB83A));
    }
    body.PaintHighlights(art, 0.6f);
    return WithShadow(art, {0, 4}, 4, kItemShadow);
}

Canvas ItemArt::Switch(bool on) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // A metal ring round the bubble with a lamp on top: lit when the flash is armed.
    const float r = kBallRadius + 1.5f;
    if (on)
        art.Fill(Shape::Ring(c, r, 10), Paint::Radial(c, r + 6, Gradient{{0.8f, Color{1.0f, 0.9f, 0.3f, 0.0f}},
                                                                      {0.92f, Color{1.0f, 0.9f, 0.3f, 0.7f}},
                                                                      {1.0f, Color{1.0f, 0.9f, 0.3f, 0.0f}}}));
    Color light = on ? Rgb(0xFFF2A0) : Rgb(0xC8CCD8), dark = on ? Rgb(0xE09000) : Rgb(0x5A6070);
    art.Fill(Shape::Ring(c, r - 1, 6.5f), Paint::Linear({c.x - r, c.y - r}, {c.x + r, c.y + r}, Gradient{{0.0f, light}, {0.5f, dark}, {1.0f, light}}));
    // The metal band covers r - 4.25 to r + 2.25, so these two thin dark lines sit on its outer
    // and inner edges.
    art.Fill(Shape::Ring(c, r + 2.5f, 1.2f), Color{0.1f, 0.1f, 0.2f, 0.7f});
    art.Fill(Shape::Ring(c, r - 4.5f, 1.2f), Color{0.1f, 0.1f, 0.2f, 0.7f});
    // Lamp housing and bulb at the top.
    Vector2 lamp{c.x, c.y - r + 2};
    art.Fill(Shape::RoundedRect({lamp.x - 13, lamp.y - 4, lamp.x + 13, lamp.y + 9}, 4), Rgb(0x2A2E3A));
    // This halo must come before the bulb, or it would wash over the bulb's shading.
    if (on) art.Fill(Shape::Circle(lamp, 20), Paint::Radial(lamp, 20, Gradient{{0.0f, Color{1.0f, 1.0f, 0.6f, 0.9f}}, {1.0f, Color{1.0f, 0.8f, 0.2f, 0.0f}}}));
    GlossyBall bulb(lamp, 9, on ? Rgb(0x7AFF4A) : Rgb(0x8A2A2A));
    bulb.Look().shadow = on ? Rgb(0x1A8A10) : Rgb(0x2A0808);
    // High ambient light keeps the lit bulb bright even on its shaded side, and the low value lets
    // the unlit one fall into darkness.
    bulb.Look().ambient = on ? 0.8f : 0.2f;
    art.Fill(bulb.Disc().Grown(1.5f), Rgb(0x1A1A24));
    bulb.Paint(art);
    // Lightning marks on the sides tell which bubble it belongs to.
    for (float side : {-1.0f, 1.0f}) {
        // A radius of r - 1 is the middle of the metal band, so the marks are centred on it. The
        // bolt is moved to each side, not mirrored.
        Vector2 at{c.x + side * (r - 1), c.y};
        Shape bolt = Shape::Polygon({{at.x + 1, at.y - 8}, {at.x - 4, at.y + 1}, {at.x, at.y + 1}, {at.x - 2, at.y + 8}, {at.x + 4, at.y - 2}, {at.x, at.y - 2}});
        art.Fill(bolt.Grown(1.2f), Rgb(0x2A2E3A));
        art.Fill(bolt, on ? Rgb(0xFFF060) : Rgb(0x8A90A0));
    }
    return WithShadow(art, {0, 2}, 3, kItemShadow);
}

Canvas ItemArt::Grass() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Blades rising from the bottom edge of the cell, darker at the back.
    struct Blade {
        float x, height, lean, width;
        bool back;
    };
    // Array order is paint order: the back blades must stay ahead of the front ones. The x values
    // are offsets from the cell's centre, and a negative lean bends the tip to the left.
    const Blade blades[] = {{-46, 40, -10, 10, true}, {-30, 54, 6, 11, true},  {-10, 46, -12, 10, true}, {12, 58, 8, 11, true},
                            {32, 48, -6, 10, true},   {48, 38, 10, 9, true},   {-38, 34, 8, 12, false},  {-18, 40, -6, 12, false},
                            {2, 36, 10, 12, false},   {22, 42, -8, 12, false}, {40, 32, 6, 11, false}};
    const float ground = c.y + 56;
    for (const Blade& b : blades) {
        Vector2 base{c.x + b.x, ground};
        Vector2 tip{base.x + b.lean, ground - b.height};
        // The middle points take half the lean and the tip takes it in full. For {-30, 54, 6, 11}
        // the tip is 6 right of the base and 54 above it, and the blade narrows from 11 to about
        // 4.4 halfway up.
        Shape blade = Shape::Polygon({{base.x - b.width * 0.5f, base.y}, {base.x + b.width * 0.5f, base.y},
                                      {base.x + b.lean * 0.5f + b.width * 0.15f, base.y - b.height * 0.55f}, tip,
                                      {base.x + b.lean * 0.5f - b.width * 0.25f, base.y - b.height * 0.5f}});
        Color light = b.back ? Rgb(0x5AB83A) : Rgb(0x8AE04A), dark = b.back ? Rgb(0x1E6A1E) : Rgb(0x2E8A2A);
        art.Fill(blade.Grown(1.5f), Rgb(0x0E3A10));
        art.Fill(blade, Paint::Linear({0, tip.y}, {0, base.y}, Gradient(light, dark)));
    }
    // Painted over the blades to hide their flat feet at ground level.
    art.Fill(Shape::Ellipse({c.x, ground + 2}, {58, 8}), Paint::Linear({0, ground - 6}, {0, ground + 10}, Gradient(Rgb(0x3A9A2A), Rgb(0x1E5A14))));
    // Two little flowers.
    for (auto [dx, h, col] : {std::tuple{-24.0f, 44.0f, 0xFFFFFFu}, std::tuple{28.0f, 50.0f, 0xFFE040u}}) {
        Vector2 at{c.x + dx, ground - h};
        // The stem starts at the flower's centre, so the petals and the heart painted next hide
        // its upper end. Its foot ends on the mound, whose top is at ground - 6.
        art.Fill(Shape::Segment(at, {at.x, ground - 4}, 2.0f), Rgb(0x2E7A2A));
        for (int i = 0; i < 5; ++i) art.Fill(Shape::Circle(OnCircle(at, 5, -90.0f + 72.0f * static_cast<float>(i)), 4), Rgb(col));
        art.Fill(Shape::Circle(at, 3), Rgb(0xF08A20));
    }
    return WithShadow(art, {0, 2}, 3, kItemShadow);
}

Canvas ItemArt::Leaf() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 base{kCellCentre.x, kCellCentre.y + 52};
    const Vector2 tip{kCellCentre.x, kCellCentre.y - 44};
    // An almond leaf on a short stalk, its tip up; the flower's branch ends in it.
    Shape leaf = Shape::Polygon({{base.x, base.y - 14}, {base.x - 22, base.y - 40}, {base.x - 26, base.y - 68},
                                 {base.x - 14, tip.y + 18}, tip, {base.x + 14, tip.y + 18}, {base.x + 26, base.y - 68},
                                 {base.x + 22, base.y - 40}});
    // The stalk runs 4 pixels past the leaf's lowest point, at base.y - 14, so no gap opens
    // between them.
    art.Fill(Shape::Segment(base, {base.x, base.y - 18}, 3.5f), Rgb(0x2E6A1E));
    art.Fill(leaf.Grown(2.5f), Rgb(0x0E3A10));
    art.Fill(leaf, Paint::Linear({base.x - 26, 0}, {base.x + 26, 0}, Gradient(Rgb(0x8AE04A), Rgb(0x2E8A2A))));
    art.Fill(Shape::Segment({base.x, base.y - 16}, {tip.x, tip.y + 10}, 1.6f), Rgb(0x1E6A1E));
    for (float t : {0.3f, 0.5f, 0.7f}) {
        // Walks along the midrib from its lower end at t = 0 to its upper end at t = 1. The rib is
        // 70 long, so the three vein pairs start 21, 35 and 49 above its foot.
        const float y = base.y - 16 + (tip.y + 10 - (base.y - 16)) * t;
        for (float side : {-1.0f, 1.0f}) {
            art.Fill(Shape::Segment({base.x, y}, {base.x + side * 14, y - 10}, 1.2f).Intersect(leaf),
                     Rgb(0x1E6A1E));
        }
    }
    return WithShadow(art, {0, 2}, 3, kItemShadow);
}

void ItemArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("leaf", "Items"), Leaf());
    out.Add(CellSprite("bat", "Items"), Bat());
    out.Add(CellSprite("frog", "Items"), Frog());
    out.Add(CellSprite("switch_off", "Items"), Switch(false));
    out.Add(CellSprite("switch_on", "Items"), Switch(true));
    out.Add(CellSprite("grass", "Items"), Grass());
    for (int type = 1; type <= 3; ++type) {
        // The number in the sprite name is the same one passed to CrabArt, so name and picture
        // stay matched for types 1 to 3.
        std::string name = "crab_" + std::to_string(type);
        out.Add(CellSprite(name.c_str(), "Items"), CrabArt::Crab(type));
    }
}

}  // namespace artgen
