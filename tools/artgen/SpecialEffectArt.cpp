/*
 * Paints four effect pictures, each on its own square canvas, and hands them to a SpriteOutput.
 * The painters work back to front, since a later fill covers an earlier one. Shapes are placed by
 * fixed pixel offsets, mostly from the cell centre and with y growing downwards, so another
 * kCellSize would move them without scaling them. Generate ties each picture to its file name and
 * leaves writing the manifest to the caller.
 */
#include "tools/artgen/SpecialEffectArt.h"

namespace artgen {

Canvas SpecialEffectArt::RocketFly() {
    // It flies to the left; the board mirrors it for the right-hand rocket.
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Flame behind the tail.
    art.Fill(Shape::Ellipse({c.x + 36, c.y}, {26, 12}),
             Paint::Radial({c.x + 30, c.y}, {30, 14},
                           Gradient{{0.0f, Rgb(0xFFF6A0)}, {0.5f, Rgb(0xFF8A00)}, {1.0f, WithAlpha(Rgb(0xFF3000), 0)}}));
    // The flame starts at c.x + 10 and the body ends at c.x + 22, so the body covers the flame's
    // first 12 pixels and no gap shows at the tail.
    Shape body = Shape::Polygon({{c.x - 44, c.y}, {c.x - 26, c.y - 14}, {c.x + 22, c.y - 14}, {c.x + 22, c.y + 14},
                                 {c.x - 26, c.y + 14}})
                     .Grown(-2)
                     .Grown(2);
    PaintIcon(art, body, Rgb(0xF4F7FF), Rgb(0xAFC0D8), Rgb(0x2A3550));
    Shape fins = Shape::Polygon({{c.x + 8, c.y - 14}, {c.x + 26, c.y - 30}, {c.x + 26, c.y - 12}})
                     .Union(Shape::Polygon({{c.x + 8, c.y + 14}, {c.x + 26, c.y + 30}, {c.x + 26, c.y + 12}}));
    PaintIcon(art, fins, Rgb(0xFF5A4A), Rgb(0xC01818), Rgb(0x5A0808));
    // The nose cap reuses the body's tip and front shoulders, so these three points must move
    // together with the body's.
    art.Fill(Shape::Polygon({{c.x - 44, c.y}, {c.x - 26, c.y - 14}, {c.x - 26, c.y + 14}}), Rgb(0xE8282A));
    art.Fill(Shape::Circle({c.x - 6, c.y}, 7), Rgb(0x3AA8FF));
    art.Fill(Shape::Ring({c.x - 6, c.y}, 7, 2.5f), Rgb(0x2A3550));
    return FinishIcon(art);
}

Canvas SpecialEffectArt::VolcanoDrop() {
    Canvas art(kCellSize, kCellSize);
    // The drop reaches 56 up but only 26 down from c. Moving c down by 14 puts it between 42 above
    // and 40 below the cell centre, which is nearly even.
    const Vector2 c{kCellCentre.x, kCellCentre.y + 14};
    // A glowing blob of lava falling point-up, with a heat halo.
    art.Fill(Shape::Circle(c, 46), Paint::Radial(c, 46, Gradient{{0.0f, Color{1.0f, 0.55f, 0.1f, 0.55f}},
                                                               {1.0f, Color{1.0f, 0.2f, 0.0f, 0.0f}}}));
    // The polygon's lower corners lie on the circle (22.5² + 13² is about 26²), so the straight
    // sides run into the round part without a step.
    Shape drop = Shape::Circle(c, 26).Union(
        Shape::Polygon({{c.x - 22.5f, c.y - 13}, {c.x, c.y - 56}, {c.x + 22.5f, c.y - 13}}));
    PaintIcon(art, drop, Rgb(0xFFE066), Rgb(0xF03A00), Rgb(0x5A1000));
    art.Fill(Shape::Circle({c.x + 8, c.y + 8}, 6), Rgb(0x8A1A00));
    art.Fill(Shape::Ellipse({c.x - 9, c.y - 4}, {5, 9}).Rotated({c.x - 9, c.y - 4}, 20), Color{1, 1, 0.8f, 0.85f});
    return FinishIcon(art);
}

Canvas SpecialEffectArt::MeteorFly() {
    // Head to the right, a fading tail of fire to the left.
    Canvas art(kCellSize, kCellSize);
    const Vector2 head{kCellCentre.x + 22, kCellCentre.y};
    // The tail starts as tall as the head, 22 each way, and the head painted later hides the flat
    // joint. Its blunt end at x = 8 does not show because the gradient reaches zero alpha there.
    art.Fill(Shape::Polygon({{head.x, head.y - 22}, {8, head.y - 4}, {8, head.y + 4}, {head.x, head.y + 22}}),
             Paint::Linear({head.x, head.y}, {8, head.y},
                           Gradient{{0.0f, Rgb(0xFFC23A)}, {0.6f, WithAlpha(Rgb(0xFF5A1A), 0.7f)},
                                    {1.0f, WithAlpha(Rgb(0xFF2A00), 0.0f)}}));
    PaintIcon(art, Shape::Circle(head, 22), Rgb(0xB8A090), Rgb(0x5A4434), Rgb(0x20140C));
    art.Fill(Shape::Circle({head.x - 6, head.y + 7}, 5), Rgb(0x3A2A1E));
    art.Fill(Shape::Circle({head.x + 8, head.y - 6}, 4), Rgb(0x3A2A1E));
    art.Fill(Shape::Ring(head, 22, 3), Rgb(0xFF8A2A));
    return FinishIcon(art);
}

Canvas SpecialEffectArt::ArtistSplash() {
    // A ring of paint blots in the six colours, turned by the board as it grows.
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const Color paints[] = {Rgb(0x2A7BFF), Rgb(0xFF3A3A), Rgb(0xFFD21A), Rgb(0x3AD24A), Rgb(0xFF6AD0), Rgb(0x9A4AFF)};
    for (int i = 0; i < 6; ++i) {
        // Six blots at 60 degree steps close the circle, so the step, the loop bound and the
        // number of paints must change together. The small dots sit half a step further on, in the
        // gaps between the blots.
        const Vector2 p = OnCircle(c, 40, 60.0f * static_cast<float>(i));
        art.Fill(Shape::Circle(p, 14), paints[i]);
        art.Fill(Shape::Circle(OnCircle(c, 56, 60.0f * static_cast<float>(i) + 30), 5), WithAlpha(paints[i], 0.85f));
        art.Fill(Shape::Circle({p.x - 4, p.y - 4}, 4), Color{1, 1, 1, 0.7f});
    }
    art.Fill(Shape::Star(c, 22, 9, 6), Color{1, 1, 1, 0.9f});
    return art;
}

void SpecialEffectArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("rocket_fly", "Effects"), RocketFly());
    out.Add(CellSprite("volcano_drop", "Effects"), VolcanoDrop());
    out.Add(CellSprite("meteor_fly", "Effects"), MeteorFly());
    out.Add(CellSprite("artist_splash", "Effects"), ArtistSplash());
}

}  // namespace artgen
