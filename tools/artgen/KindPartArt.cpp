/*
 * Paints the eye, lid and mouth and hands them to the sprite output. The eye and mouth start with
 * an ink shape and put a smaller fill over it, so the ink left showing becomes the outline. The
 * lid is one bent ink line on a canvas as wide as the eye's.
 */
#include "tools/artgen/KindPartArt.h"

#include "tools/artgen/CharacterKit.h"

namespace artgen {

namespace {

constexpr const char* kFolder = "Characters/Kinds";
const Color kInk = Rgb(0x1E1A2E);

Canvas Eye() {
    Canvas art = PartCanvas(0.22f, 0.22f);
    const Vector2 c{art.Width() * 0.5f, art.Height() * 0.5f};
    // Radius 11 under the 9.5 of the white leaves an ink rim of 1.5 pixels.
    art.Fill(Shape::Circle(c, 11), kInk);
    art.Fill(Shape::Circle(c, 9.5f), Paint::Radial({c.x - 2, c.y - 3}, 12, Gradient(Color::White(), Rgb(0xD8DCEA))));
    art.Fill(Shape::Circle({c.x + 1, c.y + 1}, 5), kInk);
    art.Fill(Shape::Circle({c.x - 1.5f, c.y - 2}, 2.0f), Color::White());
    return art;
}

Canvas Lid() {
    Canvas art = PartCanvas(0.22f, 0.12f);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    art.Fill(Shape::Polyline({{4, h * 0.4f}, {w * 0.5f, h * 0.75f}, {w - 4, h * 0.4f}}, 2.6f), kInk);
    return art;
}

Canvas Mouth() {
    Canvas art = PartCanvas(0.3f, 0.2f);
    const Vector2 c{art.Width() * 0.5f, art.Height() * 0.5f};
    Shape mouth = Shape::Ellipse(c, {14, 9});
    art.Fill(mouth.Grown(1.5f), kInk);
    art.Fill(mouth, Rgb(0x5A1028));
    // The tongue's lowest point, c.y + 9, just touches the mouth's lower edge; the intersection
    // keeps it inside if either size changes.
    art.Fill(Shape::Ellipse({c.x, c.y + 5}, {8, 4}).Intersect(mouth), Rgb(0xF07090));
    return art;
}

}  // namespace

void KindPartArt::Generate(SpriteOutput& out) {
    out.Add(CharacterSprite("eye", kFolder), Eye());
    out.Add(CharacterSprite("lid", kFolder), Lid());
    out.Add(CharacterSprite("mouth", kFolder), Mouth());
}

}  // namespace artgen
