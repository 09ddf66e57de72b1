/*
 * Paints a treasure chest as three separate pictures, box, lid and gold, so that they can be
 * placed and moved independently. Raised parts are made by filling a dark shape and then a
 * slightly smaller bright one, which leaves a dark edge. Box and Lid share the wood and metal
 * colours and the Bands helper.
 */
#include "tools/artgen/ChestArt.h"

#include "tools/artgen/CharacterKit.h"

namespace artgen {

namespace {

constexpr const char* kFolder = "Characters/Chest";
const Color kWood = Rgb(0xB5652B);
const Color kWoodDark = Rgb(0x6E3514);
const Color kBand = Rgb(0xF2C14E);
const Color kBandDark = Rgb(0x9A6A12);

void Bands(Canvas& art, float x0, float x1, float y0, float y1) {
    // Each band is 10 pixels wide, so starting at x0 + 16 and x1 - 26 leaves the same 16 pixel gap
    // at both ends.
    for (float x : {x0 + 16, x1 - 26}) {
        art.Fill(Shape::RoundedRect(Rect{x, y0, x + 10, y1}, 3), kBandDark);
        art.Fill(Shape::RoundedRect(Rect{x + 2, y0 + 2, x + 8, y1 - 2}, 2), kBand);
    }
}

Canvas Box() {
    Canvas art = PartCanvas(1.2f, 0.7f);
    const float w = static_cast<float>(art.Width());
    const float h = static_cast<float>(art.Height());
    const Rect r{6, 8, w - 6, h - 6};
    art.Fill(Shape::RoundedRect(r, 8), kWoodDark);
    art.Fill(Shape::RoundedRect(Rect{r.x0 + 4, r.y0 + 4, r.x1 - 4, r.y1 - 4}, 6),
             Paint::Linear({0, r.y0}, {0, r.y1}, Gradient{{0.0f, Lighten(kWood, 0.15f)}, {1.0f, Darken(kWood, 0.2f)}}));
    for (float y : {r.y0 + 22, r.y0 + 42}) art.Fill(Shape::Segment({r.x0 + 8, y}, {r.x1 - 8, y}, 2), WithAlpha(kWoodDark, 0.6f));
    // Bands come after the planks to cover their seams. On the 124 pixel wide box they span x 22
    // to 32 and 92 to 102, leaving the middle free for the lock.
    Bands(art, r.x0, r.x1, r.y0, r.y1);
    // The lock.
    const Vector2 lock{w * 0.5f, r.y0 + 14};
    art.Fill(Shape::RoundedRect(Rect{lock.x - 11, lock.y - 10, lock.x + 11, lock.y + 14}, 4), kBandDark);
    art.Fill(Shape::RoundedRect(Rect{lock.x - 8, lock.y - 7, lock.x + 8, lock.y + 11}, 3), kBand);
    art.Fill(Shape::Circle({lock.x, lock.y + 1}, 3), kWoodDark);
    return art;
}

Canvas Lid() {
    Canvas art = PartCanvas(1.25f, 0.5f);
    const float w = static_cast<float>(art.Width());
    const float h = static_cast<float>(art.Height());
    // The centre is 8 pixels above the bottom edge, so the canvas cuts off most of the ellipse's
    // lower half and a dome remains. On the 54 pixel high canvas its top is at y 6.
    const Shape dome = Shape::Ellipse({w * 0.5f, h - 8}, {w * 0.5f - 6, h - 14});
    art.Fill(dome, kWoodDark);
    art.Fill(Shape::Ellipse({w * 0.5f, h - 8}, {w * 0.5f - 10, h - 18}),
             Paint::Linear({0, 6}, {0, h}, Gradient{{0.0f, Lighten(kWood, 0.25f)}, {1.0f, kWood}}));
    art.Fill(Shape::RoundedRect(Rect{4, h - 14, w - 4, h - 4}, 4), kBandDark);
    art.Fill(Shape::RoundedRect(Rect{7, h - 12, w - 7, h - 6}, 3), kBand);
    Bands(art, 4, w - 4, 14, h - 12);
    return art;
}

Canvas Gold() {
    Canvas art = PartCanvas(1.0f, 0.35f);
    const float w = static_cast<float>(art.Width());
    const float h = static_cast<float>(art.Height());
    art.Fill(Shape::Ellipse({w * 0.5f, h - 6}, {w * 0.5f - 8, h - 12}), Rgb(0xE0A41E));
    for (int i = 0; i < 9; ++i) {
        // Nine coins spread evenly from x 14 to w - 14. The remainder gives uneven but repeatable
        // heights: 0, 7, 3, 10, 6, 2, 9, 5, 1 pixels. The highest coin's rim is at y 7 on the 39
        // pixel canvas, so none is cut off.
        const Vector2 c{14.0f + static_cast<float>(i) * (w - 28) / 8.0f, h - 14.0f - static_cast<float>((i * 7) % 11)};
        art.Fill(Shape::Circle(c, 8), Rgb(0x9A6A12));
        art.Fill(Shape::Circle(c, 6), Rgb(0xFFD84A));
        art.Fill(Shape::Circle({c.x - 2, c.y - 2}, 2), Color{1, 1, 1, 0.8f});
    }
    return art;
}

}  // namespace

void ChestArt::Generate(SpriteOutput& out) {
    out.Add(CharacterSprite("box", kFolder), Box());
    out.Add(CharacterSprite("lid", kFolder), Lid());
    out.Add(CharacterSprite("gold", kFolder), Gold());
}

}  // namespace artgen
