/*
 * Paints the launcher's base and barrel, an aiming dot and a landing marker, and registers them as
 * sprites. Within a picture the order of the fills is the layering: a broad shape goes down first,
 * then its edge, then the details over it. The base and barrel are drawn around the same pivot
 * constants that Generate turns into sprite pivots, so the painted socket and the sprite's pivot
 * stay together when a constant changes.
 */
#include "tools/artgen/LauncherArt.h"

#include <cmath>

#include "tools/artgen/GlossyBall.h"

namespace artgen {

namespace {

constexpr int kBaseWidth = 256, kBaseHeight = 184;
constexpr Vector2 kBasePivot{128.0f, 96.0f};  // the socket: the loaded bubble and the barrel's axis
constexpr int kBarrelWidth = 96, kBarrelHeight = 200;
// This is 32 pixels above the bottom of the barrel, whose muzzle points up towards row 0. Changing
// x shifts the whole drawing along, but changing y moves just the tube's lower end, since the
// bands and the muzzle sit at fixed rows.
constexpr Vector2 kBarrelPivot{48.0f, 168.0f};

const Color kShadow{0.0f, 0.0f, 0.12f, 0.4f};

// Horizontal shading that makes a vertical strip read as a cylinder.
Paint CylinderPaint(float x0, float x1, Color light, Color mid, Color dark) {
    // The lightest tone sits 22% across and the darkest at the right edge, so the light seems to
    // come from the left. Pass the strip's own edges as x0 and x1, or part of the range of tones
    // is lost.
    return Paint::Linear({x0, 0}, {x1, 0},
                         Gradient{{0.0f, mid}, {0.22f, light}, {0.45f, mid}, {0.85f, dark}, {1.0f, Darken(dark, 0.3f)}});
}

}  // namespace

Canvas LauncherArt::Base() {
    Canvas art(kBaseWidth, kBaseHeight);
    const Vector2 c = kBasePivot;
    // Plinth.
    Shape plinth = Shape::RoundedRect({28, c.y + 20, kBaseWidth - 28.0f, kBaseHeight - 10.0f}, 22);
    art.Fill(plinth, Paint::Linear({0, c.y + 20}, {0, kBaseHeight - 10.0f},
                                   Gradient{{0.0f, Rgb(0x6B4FB8)}, {0.5f, Rgb(0x5236A0)}, {1.0f, Rgb(0x2E1C66)}}));
    // Subtracting the shape shrunk by 3 leaves a 3 pixel band just inside its edge. The dome,
    // tube, bands and muzzle get their outlines the same way.
    art.Fill(plinth.Subtract(plinth.Grown(-3)), Rgb(0x1E1246));
    art.Fill(Shape::RoundedRect({36, c.y + 24, kBaseWidth - 36.0f, c.y + 34}, 5), Color{1, 1, 1, 0.22f});
    for (float x : {48.0f, kBaseWidth - 48.0f}) {
        GlossyBall bolt({x, kBaseHeight - 34.0f}, 7, Rgb(0xFFC83A));
        bolt.Look().shadow = Rgb(0x8A4A00);
        bolt.Paint(art);
    }
    // Dome around the socket.
    GlossyBall dome(c, 84, Rgb(0x8C6CE8));
    dome.Look().shadow = Rgb(0x2A1470);
    // The rectangle ends at c.y + 60 = 156, where the full circle would reach 180, so the dome
    // gets a flat lower edge and the plinth stays visible beneath it.
    Shape domeShape = Shape::Circle(c, 84).Intersect(Shape::RoundedRect({0, 0, static_cast<float>(kBaseWidth), c.y + 60}, 0));
    art.Fill(domeShape, dome.Shader().AsPaint());
    art.Fill(domeShape.Subtract(domeShape.Grown(-3)), Rgb(0x24105E));
    // Golden ring that holds the bubble.
    art.Fill(Shape::Ring(c, 64, 10), Paint::Linear({c.x - 64, c.y - 64}, {c.x + 64, c.y + 64},
                                                   Gradient{{0.0f, Rgb(0xFFF0A0)}, {0.4f, Rgb(0xFFC02A)},
                                                            {1.0f, Rgb(0xA05A00)}}));
    // Dark lines along both edges of the gold ring: radius 64 and width 10 put them at 69 and 59.
    // The socket's radius of 58.5 ends within the inner line, so no dome colour shows between
    // them.
    art.Fill(Shape::Ring(c, 69, 1.5f), Color{0.35f, 0.15f, 0.0f, 0.8f});
    art.Fill(Shape::Ring(c, 59, 1.5f), Color{0.35f, 0.15f, 0.0f, 0.8f});
    // Empty socket: a dark hollow where the bubble rests.
    art.Fill(Shape::Circle(c, 58.5f), Paint::Radial({c.x, c.y - 10}, 62,
                                                    Gradient{{0.0f, Rgb(0x3A2880)}, {1.0f, Rgb(0x140A38)}}));
    return WithShadow(art, {0, 5}, 6, kShadow);
}

Canvas LauncherArt::Barrel() {
    Canvas art(kBarrelWidth, kBarrelHeight);
    const float cx = kBarrelPivot.x;
    const Color light = Rgb(0xF4F0FF), mid = Rgb(0xB8A8F0), dark = Rgb(0x5A40B0);
    // The top of the tube, at row 30, hides under the muzzle, which covers rows 10 to 40 and is
    // painted later.
    Shape tube = Shape::RoundedRect({cx - 26, 30, cx + 26, kBarrelPivot.y + 10}, 8);
    art.Fill(tube, CylinderPaint(cx - 26, cx + 26, light, mid, dark));
    art.Fill(tube.Subtract(tube.Grown(-2.5f)), Rgb(0x24105E));
    // Gold bands.
    for (float y : {78.0f, 120.0f}) {
        Shape band = Shape::RoundedRect({cx - 28, y, cx + 28, y + 10}, 3);
        art.Fill(band, CylinderPaint(cx - 28, cx + 28, Rgb(0xFFF3B0), Rgb(0xFFC02A), Rgb(0x9A5200)));
        art.Fill(band.Subtract(band.Grown(-1.5f)), Color{0.35f, 0.15f, 0.0f, 0.8f});
    }
    // Muzzle: a wider lip with a dark bore.
    Shape muzzle = Shape::RoundedRect({cx - 36, 10, cx + 36, 40}, 10);
    art.Fill(muzzle, CylinderPaint(cx - 36, cx + 36, Rgb(0xFFF3B0), Rgb(0xFFC02A), Rgb(0x9A5200)));
    art.Fill(muzzle.Subtract(muzzle.Grown(-2.5f)), Rgb(0x5A2A00));
    art.Fill(Shape::Ellipse({cx, 17}, {24, 5}), Rgb(0x2A1400));
    return WithShadow(art, {0, 4}, 5, kShadow);
}

Canvas LauncherArt::AimDot() {
    // White so the aiming line can be tinted with the shot's colour.
    Canvas art(32, 32);
    const Vector2 c{16, 16};
    // The halo fades to nothing at radius 15, one pixel short of the canvas edge, so it isn't cut
    // off square.
    art.Fill(Shape::Circle(c, 15), Paint::Radial(c, 15, Gradient{{0.0f, Color{1, 1, 1, 0.5f}}, {1.0f, Color{1, 1, 1, 0.0f}}}));
    art.Fill(Shape::Circle(c, 8), Paint::Radial({c.x - 2, c.y - 2}, 10, Gradient(Color::White(), Color{0.82f, 0.86f, 0.95f, 1.0f})));
    art.Fill(Shape::Ring(c, 8, 1.5f), Color{0.2f, 0.25f, 0.4f, 0.6f});
    return art;
}

Canvas LauncherArt::LandingRing() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Soft outer glow, a crisp dashed ring and a faint fill.
    art.Fill(Shape::Ring(c, kBallRadius - 2, 14), Paint::Radial(c, kBallRadius + 5,
                                                                Gradient{{0.75f, Color{1, 1, 1, 0.0f}},
                                                                         {0.88f, Color{1, 1, 1, 0.45f}},
                                                                         {1.0f, Color{1, 1, 1, 0.0f}}}));
    Shape ring = Shape::Ring(c, kBallRadius - 3, 5);
    constexpr int kDashes = 12;
    // A circle of radius 0 off the canvas is a neutral start for the union. The gap centres sit at
    // half steps, 15, 45, 75 degrees and so on, which leaves a dash centred on 0 degrees. Their
    // radius of 4.5 exceeds the ring's half width of 2.5, so they cut right through it.
    Shape gaps = Shape::Circle({-100, -100}, 0);
    for (int i = 0; i < kDashes; ++i) {
        float a = (static_cast<float>(i) + 0.5f) * 2.0f * engine::math::kPi / kDashes;
        Vector2 at{c.x + std::cos(a) * (kBallRadius - 3), c.y + std::sin(a) * (kBallRadius - 3)};
        gaps = gaps.Union(Shape::Circle(at, 4.5f));
    }
    Shape dashes = ring.Subtract(gaps);
    art.Fill(dashes.Grown(1.2f), Color{0.1f, 0.15f, 0.3f, 0.45f});  // readable on pale backgrounds too
    art.Fill(dashes, Color::White());
    // The tint stops just inside the dashes, whose inner edge is at kBallRadius - 5.5.
    art.Fill(Shape::Circle(c, kBallRadius - 6), Color{1, 1, 1, 0.12f});
    return art;
}

void LauncherArt::Generate(SpriteOutput& out) {
    // Pivots come in as pixels from the canvas top and are stored as fractions from the bottom,
    // hence the flip: the barrel's row 168 of 200 becomes 1 - 0.84 = 0.16, and its column 48 of 96
    // becomes 0.5.
    auto sprite = [](const char* name, Vector2 pivot, float w, float h) {
        SpriteInfo info = CellSprite(name, "Launcher");
        info.pivotX = pivot.x / w;
        info.pivotY = 1.0f - pivot.y / h;
        return info;
    };
    out.Add(sprite("launcher_base", kBasePivot, kBaseWidth, kBaseHeight), Base());
    out.Add(sprite("launcher_barrel", kBarrelPivot, kBarrelWidth, kBarrelHeight), Barrel());
    out.Add(CellSprite("aim_dot", "Launcher"), AimDot());
    out.Add(CellSprite("landing_ring", "Launcher"), LandingRing());
}

}  // namespace artgen
