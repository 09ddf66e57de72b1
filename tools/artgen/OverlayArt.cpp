/*
 * Paints symbols and a ring meant to lie over another sprite, leaving the rest of the cell
 * transparent. The symbols share a route: a Shape is built round the cell centre, PaintIcon
 * colours it, small details follow and FinishIcon completes the canvas. The shield skips both
 * helpers and is filled directly. Generate names the results and adds them under Overlays.
 */
#include "tools/artgen/OverlayArt.h"

namespace artgen {

Canvas OverlayArt::Star() {
    Canvas art(kCellSize, kCellSize);
    // With a tip at the top, a five-pointed star reaches 38 pixels above its centre but only about
    // 31 below, so moving it down by 3 roughly centres it.
    Shape star = Shape::Star({kCellCentre.x, kCellCentre.y + 3}, 38, 17, 5).Grown(-3).Grown(3);
    PaintIcon(art, star, Rgb(0xFFF27A), Rgb(0xFFA800), Rgb(0x9A4A00));
    return FinishIcon(art);
}

Canvas OverlayArt::Arrow(float degrees) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // The outline points right, from a tail at -34 to a tip at 36. It is turned last, about the
    // cell centre and before painting, so 90 degrees moves the tip straight below the centre.
    Shape arrow = Shape::Polygon({{c.x - 34, c.y - 9}, {c.x + 2, c.y - 9}, {c.x + 2, c.y - 26}, {c.x + 36, c.y},
                                  {c.x + 2, c.y + 26}, {c.x + 2, c.y + 9}, {c.x - 34, c.y + 9}})
                      .Grown(-2)
                      .Grown(2)
                      .Rotated(c, degrees);
    PaintIcon(art, arrow, Color::White(), Rgb(0xCFE8FF), Rgb(0x1F4FA8));
    return FinishIcon(art);
}

Canvas OverlayArt::Lightning() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // The bolt is built before the glow but painted after it. The glow's circle and gradient share
    // the radius of 52, so it has faded to nothing at its edge and shows no border.
    Shape bolt = Shape::Polygon({{c.x + 8, c.y - 42}, {c.x - 22, c.y + 4}, {c.x - 2, c.y + 4}, {c.x - 12, c.y + 42},
                                 {c.x + 24, c.y - 8}, {c.x + 3, c.y - 8}, {c.x + 18, c.y - 42}})
                     .Grown(-1.5f)
                     .Grown(1.5f);
    // Electric glow behind the bolt.
    art.Fill(Shape::Circle(c, 52), Paint::Radial(c, 52,
                                                 Gradient{{0.0f, Color{1.0f, 0.95f, 0.4f, 0.55f}},
                                                          {1.0f, Color{1.0f, 0.8f, 0.2f, 0.0f}}}));
    PaintIcon(art, bolt, Rgb(0xFFFBB0), Rgb(0xFFC400), Rgb(0xA84A00));
    return FinishIcon(art);
}

Canvas OverlayArt::WaterDrop() {
    Canvas art(kCellSize, kCellSize);
    // The centre is lowered by 8 because the tip rises 46 above it while the circle reaches only
    // 26 below. The tip's base corners lie on the circle, as 22.5 and 13 give a distance of about
    // 26, so the sides join without a step.
    const Vector2 c{kCellCentre.x, kCellCentre.y + 8};
    // A teardrop: a circle with a pointed top.
    Shape drop = Shape::Circle(c, 26).Union(Shape::Polygon({{c.x - 22.5f, c.y - 13}, {c.x, c.y - 46}, {c.x + 22.5f, c.y - 13}}));
    PaintIcon(art, drop, Rgb(0x9BE6FF), Rgb(0x1A78E0), Rgb(0x0A3A8A));
    art.Fill(Shape::Ellipse({c.x - 10, c.y - 2}, {5, 9}).Rotated({c.x - 10, c.y - 2}, 20), Color{1, 1, 1, 0.85f});
    return FinishIcon(art);
}

Canvas OverlayArt::Rocket() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Flame first, so the body covers its root.
    Shape flame = Shape::Polygon({{c.x - 10, c.y + 26}, {c.x, c.y + 52}, {c.x + 10, c.y + 26}}).Grown(2);
    // Growing by 2 stretches the flame to c.y + 24 through c.y + 54, exactly the gradient's span,
    // so the colour turns fully transparent at the tip.
    art.Fill(flame, Paint::Linear({0, c.y + 24}, {0, c.y + 54},
                                  Gradient{{0.0f, Rgb(0xFFF3A0)}, {0.5f, Rgb(0xFF9A1E)}, {1.0f, Color{1.0f, 0.3f, 0.0f, 0.0f}}}));
    Shape fins = Shape::Polygon({{c.x - 14, c.y + 4}, {c.x - 26, c.y + 28}, {c.x - 12, c.y + 24}})
                     .Union(Shape::Polygon({{c.x + 14, c.y + 4}, {c.x + 26, c.y + 28}, {c.x + 12, c.y + 24}}))
                     .Grown(1.5f);
    PaintIcon(art, fins, Rgb(0xFF6A5A), Rgb(0xC0182A), Rgb(0x5A0A14));
    // The ellipse would end at c.y + 30; the cut at c.y + 26 gives the rocket a flat base that
    // overlaps the top of the flame by 2 pixels.
    Shape body = Shape::Ellipse({c.x, c.y - 4}, {15, 34}).Intersect(Shape::RoundedRect({c.x - 20, c.y - 40, c.x + 20, c.y + 26}, 0));
    PaintIcon(art, body, Color::White(), Rgb(0xC8D2E0), Rgb(0x2A3448));
    // Red nose cone and a porthole.
    Shape nose = body.Intersect(Shape::RoundedRect({c.x - 20, c.y - 40, c.x + 20, c.y - 22}, 0));
    // The nose is cut from the body's own shape, so it follows the curve exactly, and it must be
    // filled after the body to show.
    art.Fill(nose, Rgb(0xE8283A));
    art.Fill(Shape::Circle({c.x, c.y - 4}, 7.5f), Rgb(0x2A3448));
    art.Fill(Shape::Circle({c.x, c.y - 4}, 5.5f), Paint::Radial({c.x - 2, c.y - 6}, 7, Gradient(Rgb(0xA8E4FF), Rgb(0x2A78D0))));
    art.Fill(Shape::Circle({c.x - 2, c.y - 6.5f}, 1.8f), Color::White());
    return FinishIcon(art);
}

Canvas OverlayArt::Shield() {
    Canvas art(128, 128);
    const Vector2 c{64, 64};
    // The wider dark ring goes under the lighter one and shows as its edge. Nothing is filled
    // inside, so the bubble below stays visible. These sizes are fixed for 128 pixels and do not
    // follow kCellSize.
    art.Fill(Shape::Ring(c, 58, 9), Color{0.05f, 0.1f, 0.25f, 0.45f});
    art.Fill(Shape::Ring(c, 57, 6), Paint::Linear({0, 6}, {0, 122}, Gradient(Color{1, 1, 1, 0.95f}, Color{0.7f, 0.85f, 1, 0.8f})));
    // A glint on the upper left, as on the bubbles.
    art.Fill(Shape::Segment(OnCircle(c, 50, 200), OnCircle(c, 50, 240), 6), Color{1, 1, 1, 0.9f});
    return art;
}

void OverlayArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("overlay_shield", "Overlays"), Shield());
    out.Add(CellSprite("overlay_star", "Overlays"), Star());
    // Called without an angle, so the exported arrow points right.
    out.Add(CellSprite("overlay_arrow", "Overlays"), Arrow());
    out.Add(CellSprite("overlay_lightning", "Overlays"), Lightning());
    out.Add(CellSprite("overlay_waterdrop", "Overlays"), WaterDrop());
    out.Add(CellSprite("overlay_rocket", "Overlays"), Rocket());
}

}  // namespace artgen
