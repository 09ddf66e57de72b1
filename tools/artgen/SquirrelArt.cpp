/*
 * Paints the squirrel as separate body parts, each on a small canvas of its own, and adds them
 * under one character folder. The part functions take a Fur, so one drawing serves both
 * colourings; the cream markings and the face details do not change with it. Each part lays down
 * its fur shape first and the markings over it. Generate makes the body, head and tail in both
 * colours, while the ear, paw and legs are made in chestnut only.
 */
#include "tools/artgen/SquirrelArt.h"

#include <vector>

#include "tools/artgen/CharacterKit.h"
#include "tools/artgen/FaceKit.h"

namespace artgen {

namespace {

constexpr const char* kFolder = "Characters/Squirrel";
const Fur kChestnut{Rgb(0xB8784A), Rgb(0x4A2010), Rgb(0x2A1208)};
const Fur kRed{Rgb(0xE8642A), Rgb(0x6A1A08), Rgb(0x3A0A04)};
const Color kCream = Rgb(0xF8E6C8);

Canvas Body(const Fur& fur) {
    Canvas art = PartCanvas(0.5f, 0.6f);
    const Vector2 c{art.Width() * 0.5f, art.Height() * 0.5f};
    Shape body = Shape::Ellipse({c.x, c.y + 2}, {22, 28}).Union(Shape::Ellipse({c.x, c.y + 12}, {24, 18}));
    PaintFurShape(art, body, c, 30, fur);
    // Atop paints only where the canvas already has paint, so the belly patch cannot spill past
    // the fur's outline.
    art.Fill(Shape::Ellipse({c.x, c.y + 8}, {13, 19}), kCream, BlendMode::Atop);
    return art;
}

Canvas Head(const Fur& fur) {
    Canvas art = PartCanvas(0.56f, 0.46f);
    const Vector2 c{art.Width() * 0.5f, art.Height() * 0.5f};
    // Round head with puffed cheeks (full of nuts).
    Shape head = Shape::Ellipse({c.x, c.y}, {24, 20})
                     .Union(Shape::Circle({c.x - 17, c.y + 7}, 11))
                     .Union(Shape::Circle({c.x + 17, c.y + 7}, 11))
                     .Grown(-1.5f)
                     .Grown(1.5f);
    PaintFurShape(art, head, c, 28, fur);
    art.Fill(Shape::Ellipse({c.x, c.y + 9}, {11, 8}), kCream);
    for (float side : {-1.0f, 1.0f}) art.Fill(Shape::Ellipse({c.x + side * 17, c.y + 9}, {8, 6}), WithAlpha(kCream, 0.85f));
    PaintCheek(art, {c.x - 18, c.y + 6}, 5.5f);
    PaintCheek(art, {c.x + 18, c.y + 6}, 5.5f);
    art.Fill(Shape::Ellipse({c.x, c.y + 5}, {3.8f, 2.8f}), Rgb(0x4A1A1A));
    art.Fill(Shape::RoundedRect({c.x - 3, c.y + 12, c.x + 3, c.y + 17}, 1), Color::White());
    art.Fill(Shape::Segment({c.x, c.y + 12}, {c.x, c.y + 17}, 0.8f), Rgb(0xA09080));
    // The smile is filled after the teeth, so its line stays on top wherever the two overlap.
    art.Fill(SmileShape({c.x, c.y + 11}, 7), Rgb(0x4A1A1A));
    return art;
}

Canvas Ear(const Fur& fur) {
    Canvas art = PointedEar(0.17f, 0.2f, fur, Rgb(0xF8B8A0), 6.5f);
    // Tuft at the tip.
    const float w = static_cast<float>(art.Width());
    // The three hairs share one root at y = 6 and fan out by 2 pixels to each side at the tip.
    // They are placed from the canvas width and top edge, so they rely on the ear's point being at
    // the top middle.
    for (float dx : {-2.0f, 0.0f, 2.0f}) art.Fill(Shape::Segment({w * 0.5f, 6}, {w * 0.5f + dx, 1.5f}, 1.4f), fur.shadow);
    return art;
}

Canvas Paw(const Fur& fur) {
    Canvas art = PartCanvas(0.12f, 0.22f);
    const float cx = art.Width() * 0.5f, h = static_cast<float>(art.Height());
    Shape paw = Shape::Segment({cx, 5}, {cx, h - 8}, 9).Union(Shape::Circle({cx, h - 7}, 5.5f));
    PaintFurShape(art, paw, {cx, h * 0.4f}, 12, fur);
    // The pad sits half a pixel lower than the round end of the paw, which leaves at least 5.5 -
    // 3.5 - 0.5 = 1.5 pixels of fur around it.
    art.Fill(Shape::Circle({cx, h - 6.5f}, 3.5f), kCream);
    return art;
}

Canvas Legs(const Fur& fur) {
    Canvas art = PartCanvas(0.46f, 0.18f);
    const float cy = art.Height() * 0.5f, cx = art.Width() * 0.5f;
    // The side factor mirrors one foot into the other, pushing the toes outwards on both. The
    // inner edges lie 12 - 10 = 2 pixels from the middle, so a gap of 4 pixels keeps the feet
    // apart.
    for (float side : {-1.0f, 1.0f}) {
        Vector2 at{cx + side * 12, cy};
        Shape foot = Shape::Ellipse(at, {10, 7}).Union(Shape::Ellipse({at.x + side * 2, at.y + 3}, {9, 4.5f}));
        PaintFurShape(art, foot, at, 12, fur);
        art.Fill(Shape::Ellipse({at.x + side * 2, at.y + 4}, {6, 2.5f}), kCream);
    }
    return art;
}

Canvas Tail(const Fur& fur) {
    Canvas art = PartCanvas(0.5f, 0.84f);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    // A big bushy S rising from the joint at the lower right and flicking over at the top.
    struct Puff {
        float x, y, r;
    };
    // Neighbouring circles must overlap to give one unbroken outline: the first two are about 10.8
    // pixels apart with radii adding up to 15. The first six are measured from the bottom edge and
    // the last three from the top, so another canvas height shifts the two groups against each
    // other.
    const Puff puffs[] = {{w - 7, h - 7, 6},   {w - 13, h - 16, 9}, {w - 20, h - 27, 12}, {w - 27, h - 40, 14}, {w - 30, h - 54, 15},
                          {w - 27, h - 66, 15}, {w - 18, 16, 13},    {w - 24, 12, 10},     {10, 13, 8}};
    Shape tail = Shape::Circle({puffs[0].x, puffs[0].y}, puffs[0].r);
    for (const Puff& p : puffs) tail = tail.Union(Shape::Circle({p.x, p.y}, p.r));
    tail = tail.Grown(-2).Grown(2);
    PaintFurShape(art, tail, {w * 0.5f, h * 0.4f}, 40, fur);
    // Lighter fluff down the middle and tufts along the edge.
    std::vector<Vector2> spine;
    // The highlight follows only the five thick puffs in the middle, 3 pixels to the right of
    // their centres. Intersecting it with the shrunken tail below keeps it off the rim.
    for (size_t i = 2; i < 7; ++i) spine.push_back({puffs[i].x + 3, puffs[i].y});
    art.Fill(Shape::Polyline(spine, 7).Intersect(tail.Grown(-4)), WithAlpha(Lighten(fur.base, 0.35f), 0.7f), BlendMode::Atop);
    for (size_t i = 1; i < 8; ++i) {
        // Each tuft starts one pixel inside its puff's rim, so it grows out of the fur instead of
        // floating beside it.
        Vector2 edge = OnCircle({puffs[i].x, puffs[i].y}, puffs[i].r - 1, 200.0f);
        art.Fill(Shape::Segment(edge, OnCircle(edge, 5, 170.0f), 1.4f), WithAlpha(fur.shadow, 0.6f));
    }
    return art;
}

}  // namespace

void SquirrelArt::Generate(SpriteOutput& out) {
    out.Add(CharacterSprite("body", kFolder), Body(kChestnut));
    out.Add(CharacterSprite("body_red", kFolder), Body(kRed));
    out.Add(CharacterSprite("head", kFolder), Head(kChestnut));
    out.Add(CharacterSprite("head_red", kFolder), Head(kRed));
    out.Add(CharacterSprite("tail", kFolder), Tail(kChestnut));
    out.Add(CharacterSprite("tail_red", kFolder), Tail(kRed));
    out.Add(CharacterSprite("ear", kFolder), Ear(kChestnut));
    out.Add(CharacterSprite("eyes", kFolder), EyePair(0.38f, 0.16f, 9, 6.5f, Rgb(0x6A3A1A)));
    out.Add(CharacterSprite("paw", kFolder), Paw(kChestnut));
    out.Add(CharacterSprite("legs", kFolder), Legs(kChestnut));
}

}  // namespace artgen
