/*
 * Paints the coloured bubble kinds that need more than a symbol on a plain ball. Each public
 * painter takes a palette colour and returns a cell-sized canvas, using GlossyBall for the
 * lighting so that the kinds look alike. Look settings are changed before the ball is painted or
 * its shader taken. TwoColorBase and TwoColorHalf belong together: they share the seam and the
 * ball geometry, so the half can lie exactly over the base.
 */
#include "tools/artgen/ColourVariantArt.h"

#include <cmath>
#include <vector>

#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/GlossyBall.h"

namespace artgen {

namespace {

const Color kShadow{0.05f, 0.05f, 0.15f, 0.35f};

// The seam of two-colour balls: from the top right to the bottom left.
Shape LowerRightHalf(Vector2 c, float r) {
    // The triangle's long side passes through the centre and forms the seam. Its other sides lie
    // 1.2 radii out, beyond the ball, so the circle alone shapes the outer edge.
    return Shape::Polygon({{c.x + r * 1.2f, c.y - r * 1.2f}, {c.x + r * 1.2f, c.y + r * 1.2f}, {c.x - r * 1.2f, c.y + r * 1.2f}})
        .Intersect(Shape::Circle(c, r));
}

void PaintSeam(Canvas& art, Vector2 c, float r) {
    // The angles are 180 degrees apart, so the line crosses the centre along the edge of
    // LowerRightHalf. Ending 1 pixel short of the radius keeps it on the ball.
    Vector2 a = OnCircle(c, r - 1, -45.0f), b = OnCircle(c, r - 1, 135.0f);
    art.Fill(Shape::Segment(a, b, 4.0f), Color{1, 1, 1, 0.85f});
    // A thin dark line, shifted down and to the right, gives the white seam a shaded side.
    art.Fill(Shape::Segment({a.x + 1.5f, a.y + 1.5f}, {b.x + 1.5f, b.y + 1.5f}, 1.2f), Color{0, 0, 0.2f, 0.3f});
}

}  // namespace

Canvas ColourVariantArt::Mirror(const BubbleColorArt& colour) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, colour.base);
    ball.Look().shadow = colour.shadow;
    ball.Look().specular = 0.9f;
    ball.Look().shininess = 60.0f;
    ball.PaintBody(art);
    // A reflected horizon: bright sky above a sharp curved line, dark ground below.
    Shape sky = Shape::Circle({c.x, c.y - r * 2.1f}, r * 2.2f).Intersect(ball.Disc());
    art.Fill(sky, Paint::Linear({0, c.y - r}, {0, c.y + r * 0.1f},
                                Gradient{{0.0f, Color{1, 1, 1, 0.55f}}, {1.0f, Color{1, 1, 1, 0.15f}}}), BlendMode::Atop);
    Shape ground = ball.Disc().Subtract(Shape::Circle({c.x, c.y - r * 2.1f}, r * 2.2f));
    art.Fill(ground, Paint::Linear({0, c.y}, {0, c.y + r}, Gradient{{0.0f, Color{0, 0, 0.1f, 0.35f}}, {1.0f, Color{0, 0, 0.1f, 0.05f}}}),
             BlendMode::Atop);
    art.Fill(Shape::Ring({c.x, c.y - r * 2.1f}, r * 2.2f, 1.6f).Intersect(ball.Disc()), Color{1, 1, 1, 0.8f});
    // Polished silver frame.
    art.Fill(Shape::Ring(c, r - 3.5f, 7.0f), Paint::Linear({c.x - r, c.y - r}, {c.x + r, c.y + r},
                                                           Gradient{{0.0f, Rgb(0xFFFFFF)}, {0.45f, Rgb(0xB8C2D0)},
                                                                    {0.55f, Rgb(0x8894A4)}, {1.0f, Rgb(0xE0E8F0)}}));
    art.Fill(Shape::Ring(c, r - 7.2f, 1.0f), Color{0.1f, 0.12f, 0.2f, 0.6f});
    art.Fill(Shape::Ring(c, r - 0.6f, 1.2f), Color{0.1f, 0.12f, 0.2f, 0.7f});
    // Highlights come after the frame so that the gloss lies over the metal as well.
    ball.PaintHighlights(art);
    art.Fill(Shape::Star({c.x + r * 0.42f, c.y + r * 0.3f}, 9, 1.8f, 4), Color::White());
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas ColourVariantArt::HangFlower(const BubbleColorArt& colour) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c{kCellCentre.x, kCellCentre.y + 3};
    // Stem and leaves it hangs by, behind the petals.
    art.Fill(Shape::Polyline({{c.x, c.y}, {c.x + 3, c.y - 40}, {c.x - 2, c.y - 60}}, 5), Rgb(0x2E8A2A));
    for (float side : {-1.0f, 1.0f}) {
        Vector2 at{c.x + side * 17, c.y - 46};
        Shape leaf = Shape::Ellipse(at, {15, 6}).Rotated(at, side * 25.0f);
        art.Fill(leaf, Paint::Linear({at.x, at.y - 6}, {at.x, at.y + 6}, Gradient(Rgb(0x8AE05A), Rgb(0x2E8A2A))));
        art.Fill(Shape::Segment({at.x - side * 11, at.y - side * 4}, {at.x + side * 11, at.y + side * 4}, 1.2f)
                     .Rotated(at, 0),
                 Color{0.1f, 0.4f, 0.1f, 0.6f});
    }
    // Seven petals, each a little glossy ball.
    for (int i = 0; i < 7; ++i) {
        // Petals are about 51.4 degrees apart, starting straight up.
        float deg = -90.0f + 360.0f / 7.0f * static_cast<float>(i);
        Vector2 at = OnCircle(c, 31, deg);
        // Turning the ellipse by its own angle points the long axis away from the centre.
        // Neighbouring petals overlap, so each one's dark outline is what separates it from the
        // petal before.
        Shape petal = Shape::Ellipse(at, {22, 16}).Rotated(at, deg);
        art.Fill(petal.Grown(1.5f), Darken(colour.base, 0.55f));
        // Each petal gets a ball of its own, centred on it, so the light falls on every petal
        // separately instead of across the whole flower.
        GlossyBall shade(at, 22, colour.base);
        shade.Look().shadow = colour.shadow;
        shade.Look().specular = 0.3f;
        art.Fill(petal, shade.Shader().AsPaint());
        // The vein starts 16 pixels out, just under the heart of radius 17, so its inner end is
        // hidden.
        art.Fill(Shape::Segment(OnCircle(c, 16, deg), OnCircle(c, 40, deg), 1.5f), WithAlpha(Darken(colour.base, 0.4f), 0.5f));
    }
    // Golden heart of the flower.
    GlossyBall heart(c, 17, Rgb(0xFFD040));
    heart.Look().shadow = Rgb(0xB85000);
    heart.Paint(art);
    for (int i = 0; i < 6; ++i) art.Fill(Shape::Circle(OnCircle(c, 9, 30.0f + 60.0f * static_cast<float>(i)), 1.8f), Rgb(0xC87000));
    return WithShadow(art, {0, 3}, 4, kShadow);
}

// The whole ball is painted in the first colour; the overlay later covers its lower right.
Canvas ColourVariantArt::TwoColorBase(const BubbleColorArt& colour) {
    Canvas art = BubbleArt::ColorBubble(colour.base, colour.shadow);
    PaintSeam(art, kCellCentre, kBallRadius);
    return art;
}

// The upper left stays transparent apart from the seam, and there is no drop shadow, because the
// base ball underneath already has one.
Canvas ColourVariantArt::TwoColorHalf(const BubbleColorArt& colour) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, colour.base);
    ball.Look().shadow = colour.shadow;
    Shape half = LowerRightHalf(c, r);
    // The shader belongs to the full ball, not to the half, so light and shade continue across the
    // seam.
    art.Fill(half, ball.Shader().AsPaint());
    // The rim and crescent are drawn for the whole ball, so they go on a scratch canvas and are
    // cut to the half afterwards.
    Canvas rim(kCellSize, kCellSize);
    ball.PaintRim(rim);
    Shape crescent = Shape::Circle(c, 0.90f * r).Subtract(Shape::Circle({c.x - 0.07f * r, c.y - 0.09f * r}, 0.95f * r));
    rim.Fill(crescent, Color{1, 1, 1, 0.30f});
    // Rim and the reflected crescent only where the half lies.
    Canvas mask(kCellSize, kCellSize);
    mask.Fill(half, Color::White());
    for (int y = 0; y < kCellSize; ++y)
        for (int x = 0; x < kCellSize; ++x) {
            // The mask's alpha serves as coverage: a seam pixel half covered by the half takes the
            // rim at half strength, which keeps the cut smooth. Empty rim pixels are skipped.
            Color p = rim.At(x, y);
            if (p.a > 0) art.Blend(x, y, p, mask.At(x, y).a);
        }
    PaintSeam(art, c, r);
    return art;
}

Canvas ColourVariantArt::Shielded(const BubbleColorArt& colour) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    // The inner ball takes 0.74 of the radius, which leaves the outer band free for the shell.
    GlossyBall inner(c, r * 0.74f, colour.base);
    inner.Look().shadow = colour.shadow;
    inner.Paint(art);
    // The shell: tinted glass, brighter towards its edge, with a honeycomb glint.
    art.Fill(Shape::Circle(c, r), Paint::Radial(c, r, Gradient{{0.0f, WithAlpha(Lighten(colour.base, 0.7f), 0.0f)},
                                                               {0.72f, WithAlpha(Lighten(colour.base, 0.7f), 0.05f)},
                                                               {0.8f, WithAlpha(Lighten(colour.base, 0.6f), 0.45f)},
                                                               {1.0f, WithAlpha(Lighten(colour.base, 0.3f), 0.9f)}}));
    for (int i = 0; i < 12; ++i) {
        // 0.87 is midway between the inner ball's edge (0.74) and the rim (1.0), so the twelve
        // cells sit in the middle of the shell.
        Vector2 at = OnCircle(c, r * 0.87f, 15.0f + 30.0f * static_cast<float>(i));
        std::vector<Vector2> hex;
        for (int k = 0; k < 6; ++k) hex.push_back(OnCircle(at, 5.5f, 30.0f + 60.0f * static_cast<float>(k)));
        // Subtracting a copy shrunk by 1.2 pixels leaves just the outline of the cell.
        art.Fill(Shape::Polygon(hex).Subtract(Shape::Polygon(hex).Grown(-1.2f)), Color{1, 1, 1, 0.55f});
    }
    art.Fill(Shape::Ring(c, r * 0.74f + 0.5f, 1.5f), WithAlpha(Darken(colour.base, 0.5f), 0.7f));
    art.Fill(Shape::Ring(c, r - 0.75f, 1.5f), WithAlpha(Darken(colour.base, 0.6f), 0.9f));
    // This second ball has the full radius and adds just highlights, so the gloss lies on the
    // shell and not only on the ball inside.
    GlossyBall(c, r, colour.base).PaintHighlights(art, 0.8f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

}  // namespace artgen
