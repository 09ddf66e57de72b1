/*
 * Paints an owl as separate body parts and adds them as character sprites. Body, Head and Wing
 * take a Plumage and are run once for the brown and once for the snowy look, so both share the
 * same outlines and differ in colours and speckles. Eye, Beak and Feet have fixed colours and are
 * exported once for both. In the feathered parts PaintFurShape lays the base first, and markings
 * are then clipped to a shape or blended onto what is already painted.
 */
#include "tools/artgen/OwlArt.h"

#include <vector>

#include "tools/artgen/CharacterKit.h"
#include "tools/artgen/FaceKit.h"
#include "tools/artgen/Scatter.h"

namespace artgen {

namespace {

constexpr const char* kFolder = "Characters/Owl";

// The two looks below are filled in by position, so reordering these fields would swap their
// colours without an error wherever the types match.
struct Plumage {
    Fur feathers;
    Color belly, marks;
    bool speckled;
};

const Plumage kBrown{{Rgb(0xA8764A), Rgb(0x3A200A), Rgb(0x2A1606)}, Rgb(0xF4DEB0), Rgb(0x8A5A30), false};
const Plumage kSnowy{{Rgb(0xF4F6FA), Rgb(0x8A9AB8), Rgb(0x3A4A5A)}, Rgb(0xFFFFFF), Rgb(0x3A4050), true};

// Points are scattered over the whole canvas and then clipped to the area, so count is the number
// tried, not the number seen. A small area needs a higher count for the same density.
void Speckle(Canvas& art, const Shape& area, uint32_t seed, int count, Color ink) {
    for (const ScatterPoint& p : Scatter(seed, count, static_cast<float>(art.Width()), static_cast<float>(art.Height())))
        art.Fill(Shape::Ellipse(p.at, {1.6f + 1.2f * p.size, 1.1f + 0.6f * p.size}).Intersect(area), WithAlpha(ink, 0.7f), BlendMode::Atop);
}

Canvas Body(const Plumage& look) {
    Canvas art = PartCanvas(0.7f, 0.76f);
    // Shapes are set out in pixels from the canvas centre. A larger canvas would add empty space
    // and not a larger body.
    const Vector2 c{art.Width() * 0.5f, art.Height() * 0.5f};
    Shape body = Shape::Ellipse({c.x, c.y + 3}, {32, 35});
    PaintFurShape(art, body, c, 38, look.feathers);
    Shape belly = Shape::Ellipse({c.x, c.y + 9}, {20, 25});
    art.Fill(belly, look.belly, BlendMode::Atop);
    // Little chevrons of breast feathers.
    for (int row = 0; row < 3; ++row)
        for (int i = -1; i <= 1; ++i) {
            // The middle row is shifted by 4.5, half the spacing of 9, so the chevrons interlock.
            // Its marks sit at -4.5, 4.5 and 13.5, and the belly shape trims whatever sticks out.
            Vector2 at{c.x + 9.0f * static_cast<float>(i) + (row % 2 ? 4.5f : 0.0f), c.y - 2 + 11.0f * static_cast<float>(row)};
            art.Fill(Shape::Polyline({{at.x - 3.5f, at.y - 2}, {at.x, at.y + 1.5f}, {at.x + 3.5f, at.y - 2}}, 1.6f).Intersect(belly),
                     WithAlpha(look.marks, 0.8f));
        }
    // The belly is taken out of the area to keep it free of specks. Body, head and wing use the
    // seeds 91, 92 and 93 to get patterns of their own.
    if (look.speckled) Speckle(art, body.Subtract(belly), 91, 22, look.marks);
    return art;
}

Canvas Head(const Plumage& look) {
    Canvas art = PartCanvas(0.74f, 0.52f);
    const float w = static_cast<float>(art.Width());
    const Vector2 c{w * 0.5f, art.Height() * 0.5f};
    // The lower corners of both ear tufts lie inside the ellipse, so the union closes without
    // gaps.
    Shape head = Shape::Ellipse({c.x, c.y + 3}, {34, 23})
                     .Union(Shape::Polygon({{c.x - 32, c.y - 4}, {c.x - 30, c.y - 25}, {c.x - 16, c.y - 14}}))
                     .Union(Shape::Polygon({{c.x + 32, c.y - 4}, {c.x + 30, c.y - 25}, {c.x + 16, c.y - 14}}))
                     .Grown(-1.5f)
                     .Grown(1.5f);
    PaintFurShape(art, head, c, 36, look.feathers);
    if (look.speckled) Speckle(art, head, 92, 14, look.marks);
    // Facial discs where the eyes sit (eyes are parts of their own), and a brow line.
    for (float side : {-1.0f, 1.0f}) {
        // The discs come after the speckles and hide those around the eyes. At 15 pixels from the
        // middle with a radius of 14 they do not touch. Their colour is solid to 80%, about 11
        // pixels, and then fades into the feathers.
        Vector2 disc{c.x + side * 15, c.y - 4};
        art.Fill(Shape::Circle(disc, 14), Paint::Radial(disc, 14, Gradient{{0.0f, look.belly}, {0.8f, look.belly}, {1.0f, WithAlpha(look.belly, 0.0f)}}));
    }
    // The line dips to c.y - 12 between two peaks at c.y - 20, which gives the owl its stern look.
    art.Fill(Shape::Polyline({{c.x - 28, c.y - 16}, {c.x - 14, c.y - 20}, {c.x, c.y - 12}, {c.x + 14, c.y - 20}, {c.x + 28, c.y - 16}}, 2.5f),
             WithAlpha(look.feathers.shadow, 0.8f));
    PaintCheek(art, {c.x - 25, c.y + 12}, 5);
    PaintCheek(art, {c.x + 25, c.y + 12}, 5);
    return art;
}

Canvas Eye() {
    Canvas art = PartCanvas(0.2f, 0.2f);
    const Vector2 c{art.Width() * 0.5f, art.Height() * 0.5f};
    art.Fill(Shape::Circle(c, 10), Rgb(0x1E1A2E));
    // The dark disc of radius 10 below leaves an outline of 1.5 pixels round the iris.
    art.Fill(Shape::Circle(c, 8.5f), Paint::Radial({c.x - 2, c.y - 2}, 10, Gradient(Rgb(0xFFE87A), Rgb(0xF0A000))));
    art.Fill(Shape::Circle({c.x, c.y + 0.5f}, 5), Rgb(0x1E1A2E));
    art.Fill(Shape::Circle({c.x - 2.5f, c.y - 3}, 2.2f), Color::White());
    art.Fill(Shape::Circle({c.x + 2.5f, c.y + 2.5f}, 1.0f), Color{1, 1, 1, 0.9f});
    return art;
}

Canvas Beak() {
    Canvas art = PartCanvas(0.12f, 0.12f);
    const float w = static_cast<float>(art.Width());
    // The canvas is requested with equal sides, so the width also serves for the heights. The 2.5
    // pixel side margin leaves room for the 1.4 pixel outline.
    Shape beak = Shape::Polygon({{2.5f, 3}, {w - 2.5f, 3}, {w * 0.5f, w - 2}}).Grown(-1).Grown(1);
    art.Fill(beak.Grown(1.4f), Rgb(0x5A2A00));
    art.Fill(beak, Paint::Linear({0, 2}, {0, w - 2}, Gradient(Rgb(0xFFC850), Rgb(0xE07A10))));
    return art;
}

Canvas Wing(const Plumage& look) {
    Canvas art = PartCanvas(0.22f, 0.46f);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    // Joint at the top right; the wing hangs down and a little outwards, feather tips at the bottom.
    Shape wing = Shape::Ellipse({w * 0.5f, h * 0.44f}, {w * 0.36f, h * 0.36f}).Rotated({w * 0.5f, h * 0.44f}, 10);
    // Three feather tips, each 4 pixels further right and 1.5 lower than the one before; the last
    // ends 3 pixels above the canvas edge. They join the wing before the fur is painted, so the
    // feathers are coloured as one shape.
    for (int i = 0; i < 3; ++i)
        wing = wing.Union(Shape::Ellipse({w * 0.34f + 4.0f * static_cast<float>(i), h - 12.0f + 1.5f * static_cast<float>(i)}, {3.5f, 6.0f}));
    PaintFurShape(art, wing, {w * 0.6f, h * 0.4f}, 24, look.feathers);
    for (int i = 0; i < 3; ++i) {
        // Three feather lines at 42, 56 and 70% of the height, clipped to the wing.
        float y = h * (0.42f + 0.14f * static_cast<float>(i));
        art.Fill(Shape::Polyline({{w * 0.2f, y}, {w * 0.5f, y + 4}, {w * 0.8f, y}}, 1.5f).Intersect(wing), WithAlpha(look.feathers.shadow, 0.6f));
    }
    if (look.speckled) Speckle(art, wing, 93, 8, look.marks);
    return art;
}

Canvas Feet() {
    Canvas art = PartCanvas(0.4f, 0.1f);
    const float cy = art.Height() * 0.5f, cx = art.Width() * 0.5f;
    for (float side : {-1.0f, 1.0f})
        for (float dx : {-4.5f, 0.0f, 4.5f}) {
            // Toes stand 4.5 pixels apart but are over 5 wide. Outline and fill are painted toe by
            // toe, so each outline covers the edge of its neighbour and keeps them apart; all
            // outlines first would merge the toes.
            Shape toe = Shape::Ellipse({cx + side * 11 + dx, cy + 1}, {2.6f, 4.5f});
            art.Fill(toe.Grown(1.3f), Rgb(0x5A2A00));
            art.Fill(toe, Rgb(0xF0A030));
        }
    return art;
}

}  // namespace

// A new look needs its own Plumage and a body, head and wing entry here; the remaining parts can
// be shared.
void OwlArt::Generate(SpriteOutput& out) {
    out.Add(CharacterSprite("body", kFolder), Body(kBrown));
    out.Add(CharacterSprite("body_snowy", kFolder), Body(kSnowy));
    out.Add(CharacterSprite("head", kFolder), Head(kBrown));
    out.Add(CharacterSprite("head_snowy", kFolder), Head(kSnowy));
    out.Add(CharacterSprite("wing", kFolder), Wing(kBrown));
    out.Add(CharacterSprite("wing_snowy", kFolder), Wing(kSnowy));
    out.Add(CharacterSprite("eye", kFolder), Eye());
    out.Add(CharacterSprite("beak", kFolder), Beak());
    out.Add(CharacterSprite("feet", kFolder), Feet());
}

}  // namespace artgen
