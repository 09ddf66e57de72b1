/*
 * Paints the special bubbles and the ice shell, each on a canvas of one cell. The balls start from
 * a GlossyBall whose Look is adjusted first, because the body is painted with those settings.
 * Details follow, and where they belong to the surface they are cut to the ball's disc. Rim and
 * highlights come after such details, so the gloss lies over them. Generate registers the results,
 * with a special pivot for the bomb.
 */
#include "tools/artgen/SpecialBubbleArt.h"

#include <cmath>
#include <vector>

#include "tools/artgen/GlossyBall.h"

namespace artgen {

namespace math = engine::math;

namespace {

const Color kShadow{0.05f, 0.05f, 0.15f, 0.35f};

// A tiny GlossyBall with its own shine, closed by a thin dark ring just inside its edge that sets
// it off from the band.
void Rivet(Canvas& canvas, Vector2 at, float radius) {
    GlossyBall rivet(at, radius, Rgb(0xB8C2CC));
    rivet.Look().specular = 0.9f;
    rivet.Look().shininess = 20.0f;
    rivet.PaintBody(canvas);
    canvas.Fill(Shape::Ring(at, radius - 0.5f, 1.0f), Color{0.15f, 0.18f, 0.22f, 0.7f});
}

}  // namespace

SpriteInfo SpecialBubbleArt::BombSprite(const char* name) {
    SpriteInfo info = CellSprite(name, "Bubbles");
    info.pivotX = kBombCentre.x / kCellSize;
    // The canvas counts y downwards and the pivot counts it upwards, so the fraction is turned
    // round. Anything drawn with Bomb needs this sprite setup; with CellSprite the pivot would not
    // follow the shifted ball.
    info.pivotY = 1.0f - kBombCentre.y / kCellSize;
    return info;
}

Canvas SpecialBubbleArt::Iron() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0x8A96A3));
    ball.Look().shadow = Rgb(0x1C232C);
    ball.Look().specular = 0.8f;
    ball.Look().shininess = 14.0f;
    ball.PaintBody(art);
    // Brushed-metal streaks follow the curve of the ball.
    for (int i = 0; i < 5; ++i) {
        // The radii run from 0.35 to 0.87 of the ball. The rings are centred about 0.32 of the
        // radius off the middle, towards the lower right, so the two largest would leave the ball
        // without the cut to its disc.
        float rr = r * (0.35f + 0.13f * static_cast<float>(i));
        art.Fill(Shape::Ring({c.x + r * 0.2f, c.y + r * 0.25f}, rr, 1.2f).Intersect(ball.Disc()),
                 Color{1, 1, 1, 0.07f}, BlendMode::Atop);
    }
    // A riveted band across the middle: iron is plate, not glass.
    Shape band = Shape::RoundedRect({c.x - r, c.y - r * 0.17f, c.x + r, c.y + r * 0.17f}, 0).Intersect(ball.Disc());
    art.Fill(band, Paint::Linear({0, c.y - r * 0.17f}, {0, c.y + r * 0.17f},
                                 Gradient{{0.0f, Rgb(0x5C6772)}, {0.45f, Rgb(0x4A535D)}, {1.0f, Rgb(0x2C333B)}}));
    // A light line along the band's upper edge makes the plate look raised.
    art.Fill(Shape::Segment({c.x - r, c.y - r * 0.17f}, {c.x + r, c.y - r * 0.17f}, 1.5f).Intersect(ball.Disc()),
             Color{1, 1, 1, 0.35f});
    // Positions are fractions of the radius. A rivet is 0.17 of the radius across, half the height
    // of the band.
    for (float x : {-0.62f, -0.21f, 0.21f, 0.62f}) Rivet(art, {c.x + x * r, c.y}, r * 0.085f);
    ball.PaintRim(art, 0.8f);
    ball.PaintHighlights(art, 0.75f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas SpecialBubbleArt::Rainbow() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Color::White());
    ball.Look().ambient = 0.45f;
    ball.Look().diffuse = 0.65f;
    // Taken after the Look is set and copied into the paint below, so later changes to the ball
    // would not reach it.
    auto shader = ball.Shader();
    // Hue turns around the centre and swirls with the distance, so it reads as "every colour".
    art.Fill(ball.Disc(), Paint::Custom([shader, c, r](Vector2 p) {
                 Vector2 d = p - c;
                 // The hue shifts by up to 140 degrees from centre to rim: straight right of the
                 // centre it is 70 halfway out and 140 at the edge. Where atan2 jumps from 180 to
                 // -180 the hue moves by a full turn, so the colours meet without a seam.
                 float angle = std::atan2(d.y, d.x) * math::kRad2Deg;
                 float hue = angle + 140.0f * d.Length() / r;
                 return shader.Shade(p, FromHsv(hue, 0.78f, 1.0f));
             }));
    // A white core makes it look lit from within.
    art.Fill(Shape::Circle(c, r * 0.55f),
             Paint::Radial(c, r * 0.55f, Gradient{{0.0f, Color{1, 1, 1, 0.55f}}, {1.0f, Color{1, 1, 1, 0.0f}}}));
    // PaintBody is not called here; the custom paint above has already filled the disc, and just
    // rim and highlights are added.
    ball.PaintRim(art, 0.35f);
    ball.PaintHighlights(art);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas SpecialBubbleArt::Bomb() { return Bomb(Rgb(0x3C4458), Rgb(0x0A0C14)); }

// The cap, fuse and spark are placed from the ball's centre and radius, so they follow if either
// changes. Just the ball takes the two colours; the metal and the fire stay the same for every
// variant.
Canvas SpecialBubbleArt::Bomb(Color body, Color shadow) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kBombCentre;
    const float r = kBombRadius;
    GlossyBall ball(c, r, body);
    ball.Look().shadow = shadow;
    ball.Look().specular = 0.9f;
    ball.Look().shininess = 28.0f;
    ball.PaintBody(art);
    ball.PaintRim(art, 0.6f);
    ball.PaintHighlights(art, 0.8f);
    // Metal cap where the fuse comes out, tilted towards the top right.
    Vector2 capAt = OnCircle(c, r * 0.93f, -45.0f);
    Shape cap = Shape::RoundedRect({capAt.x - 13, capAt.y - 9, capAt.x + 13, capAt.y + 9}, 4).Rotated(capAt, 45.0f);
    // The cap is painted after the highlights so that the ball's gloss does not cross it. Its
    // gradient runs diagonally, along the length of the turned cap.
    art.Fill(cap, Paint::Linear({capAt.x - 10, capAt.y - 10}, {capAt.x + 10, capAt.y + 10},
                                Gradient{{0.0f, Rgb(0xE0E6EE)}, {0.5f, Rgb(0x98A2AE)}, {1.0f, Rgb(0x5A6370)}}));
    art.Fill(cap.Grown(0.5f).Subtract(cap.Grown(-1.5f)), Color{0.1f, 0.12f, 0.16f, 0.8f});
    // Fuse: a braided cord curling upwards.
    Vector2 fuseStart = OnCircle(c, r * 1.05f, -45.0f);
    std::vector<Vector2> fuse{fuseStart,
                              {fuseStart.x + 4, fuseStart.y - 7},
                              {fuseStart.x + 10, fuseStart.y - 10},
                              {fuseStart.x + 14, fuseStart.y - 16}};
    // The same path twice: a wide dark cord, then a narrow light strand along its middle.
    art.Fill(Shape::Polyline(fuse, 6.0f), Rgb(0x8A5A2E));
    art.Fill(Shape::Polyline(fuse, 2.0f), Rgb(0xC8925A));
    // Spark at the tip, with a warm glow around it.
    Vector2 spark = fuse.back();
    // The glow fades to zero at its radius and so has no visible edge. Two stars follow, the
    // smaller and paler one on top as the hot core.
    art.Fill(Shape::Circle(spark, 13), Paint::Radial(spark, 13,
                                                     Gradient{{0.0f, Color{1.0f, 0.9f, 0.4f, 0.9f}},
                                                              {1.0f, Color{1.0f, 0.5f, 0.0f, 0.0f}}}));
    art.Fill(Shape::Star(spark, 10, 3.5f, 8, 10), Rgb(0xFFB020));
    art.Fill(Shape::Star(spark, 7, 2.5f, 4, 0), Color{1.0f, 1.0f, 0.85f, 1.0f});
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas SpecialBubbleArt::WaterBall() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0x2FB8F0));
    ball.Look().shadow = Rgb(0x063A8A);
    ball.Look().opacity = 0.92f;
    ball.PaintBody(art);
    // Water sloshing inside: two wave bands, lighter at the top.
    auto wave = [&](float level, float amplitude, float phase) {
        std::vector<Vector2> pts;
        // 25 points span the ball from side to side. With 0.55 radians per step the line makes 24
        // * 0.55 = 13.2 radians, a little over two waves.
        for (int i = 0; i <= 24; ++i) {
            float x = c.x - r + 2.0f * r * static_cast<float>(i) / 24.0f;
            pts.push_back({x, c.y + level + amplitude * std::sin(phase + static_cast<float>(i) * 0.55f)});
        }
        // Two corners at the bottom close the line into a filled area, and the cut to the disc
        // gives it the ball's round base.
        pts.push_back({c.x + r, c.y + r});
        pts.push_back({c.x - r, c.y + r});
        return Shape::Polygon(std::move(pts)).Intersect(ball.Disc());
    };
    // A level below zero lies above the centre. The second area starts lower and is painted over
    // this one, so the water darkens in two steps. Atop keeps both within what the ball has
    // already covered.
    art.Fill(wave(-r * 0.05f, 4.0f, 0.0f), Color{0.05f, 0.35f, 0.85f, 0.45f}, BlendMode::Atop);
    art.Fill(wave(r * 0.30f, 3.0f, 1.7f), Color{0.02f, 0.20f, 0.60f, 0.45f}, BlendMode::Atop);
    // Air bubbles rising in the water.
    struct AirBubble {
        float dx, dy, rr;
    };
    // Offsets are fractions of the ball's radius, while the sizes are in pixels.
    for (AirBubble b : {AirBubble{0.25f, 0.35f, 5.0f}, AirBubble{-0.2f, 0.5f, 3.5f}, AirBubble{0.45f, 0.05f, 3.0f}}) {
        Vector2 at{c.x + b.dx * r, c.y + b.dy * r};
        float rr = b.rr;
        art.Fill(Shape::Ring(at, rr, 1.4f), Color{1, 1, 1, 0.75f});
        art.Fill(Shape::Circle({at.x - rr * 0.35f, at.y - rr * 0.35f}, rr * 0.3f), Color{1, 1, 1, 0.8f});
    }
    ball.PaintRim(art, 0.5f);
    ball.PaintHighlights(art);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas SpecialBubbleArt::IceShell() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Twelve-sided so that even the middle of each side covers the ball inside.
    const float r = 62.0f;
    std::vector<Vector2> corners;
    // The corners start at the top and alternate between 62 and 61 from the centre. With twelve of
    // them the middle of a side is still about 59 out; six corners would bring it down to 62 *
    // cos(30), about 54.
    for (int i = 0; i < 12; ++i) corners.push_back(OnCircle(c, (i % 2 == 0) ? r : r - 1.0f, -90.0f + 30.0f * static_cast<float>(i)));
    // Frosted, faceted shell: see-through enough to show the colour inside.
    Shape shell = Shape::Polygon(corners).Grown(-2.0f).Grown(2.0f);
    art.Fill(shell, Paint::Linear({c.x - r, c.y - r}, {c.x + r, c.y + r},
                                  Gradient{{0.0f, Color{0.92f, 0.98f, 1.0f, 0.62f}},
                                           {0.5f, Color{0.70f, 0.90f, 1.0f, 0.42f}},
                                           {1.0f, Color{0.50f, 0.78f, 0.98f, 0.58f}}}));
    // Facets: triangles from a point off the centre, alternately lighter and darker.
    for (int i = 0; i < 12; ++i) {
        // The index wraps at 12 so that the last triangle joins the first corner. The triangles
        // use the raw corners, so they are cut to the shell's outline.
        Shape facet = Shape::Polygon({{c.x + 6, c.y - 8}, corners[static_cast<size_t>(i)], corners[static_cast<size_t>((i + 1) % 12)]})
                          .Intersect(shell);
        bool light = (i % 3 == 0);
        // The pattern repeats every three facets: white, faint blue, then a fill with zero alpha
        // that leaves the base colour as it is.
        art.Fill(facet, light ? Color{1, 1, 1, 0.18f} : Color{0.2f, 0.5f, 0.8f, (i % 3 == 1) ? 0.10f : 0.0f});
    }
    // Frosty rim and cracks.
    art.Fill(shell.Subtract(shell.Grown(-4.0f)), Color{1, 1, 1, 0.7f});
    art.Fill(Shape::Polyline({{c.x - 30, c.y + 10}, {c.x - 16, c.y + 2}, {c.x - 12, c.y + 16}, {c.x + 2, c.y + 22}},
                             1.6f),
             Color{1, 1, 1, 0.75f});
    art.Fill(Shape::Polyline({{c.x + 36, c.y - 24}, {c.x + 22, c.y - 12}, {c.x + 26, c.y + 2}}, 1.4f),
             Color{1, 1, 1, 0.7f});
    // Glints.
    art.Fill(Shape::Ellipse({c.x - 22, c.y - 30}, {16, 7}).Rotated({c.x - 22, c.y - 30}, -35), Color{1, 1, 1, 0.75f});
    art.Fill(Shape::Star({c.x + 30, c.y + 30}, 7, 1.5f, 4), Color{1, 1, 1, 0.95f});
    art.Fill(Shape::Star({c.x - 36, c.y + 8}, 5, 1.2f, 4), Color{1, 1, 1, 0.85f});
    // No shadow is added here, unlike the bubbles: the shell is laid over a bubble.
    return art;
}

void SpecialBubbleArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("bubble_iron", "Bubbles"), Iron());
    out.Add(CellSprite("bubble_rainbow", "Bubbles"), Rainbow());
    // The bomb is the one entry that uses BombSprite, since its ball is off the cell's centre.
    out.Add(BombSprite("bubble_bomb"), Bomb());
    out.Add(CellSprite("bubble_waterball", "Bubbles"), WaterBall());
    out.Add(CellSprite("overlay_ice", "Overlays"), IceShell());
}

}  // namespace artgen
