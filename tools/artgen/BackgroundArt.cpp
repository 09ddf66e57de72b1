/*
 * Paints one full-screen backdrop per theme, plus the board's wall and ceiling pieces, and
 * registers them all as sprites in Generate. Background picks a theme painter, and each painter
 * starts with Sky, which covers the whole canvas, then layers glows, scenery and hills from far to
 * near. The positions come from fixed numbers or from Scatter with a fixed seed. Wall and Ceiling
 * are drawn for repeating and stretching, so their details must respect the tile's ends and the
 * border set in Generate.
 */
#include "tools/artgen/BackgroundArt.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "tools/artgen/Scatter.h"

namespace artgen {

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr float kW = kWidth, kH = kHeight;
constexpr int kWallWidth = 48, kWallHeight = 512;

void Sky(Canvas& art, Gradient gradient) {
    art.Fill(Shape::RoundedRect({0, 0, kW, kH}, 0), Paint::Linear({0, 0}, {0, kH}, std::move(gradient)));
}

void Glow(Canvas& art, Vector2 at, float radius, Color color) {
    // Fades to the same colour at zero alpha, so the disc has no visible edge and does not shift
    // in hue on the way out.
    art.Fill(Shape::Circle(at, radius), Paint::Radial(at, radius, Gradient{{0.0f, color}, {1.0f, WithAlpha(color, 0.0f)}}));
}

// Rolling silhouette across the bottom: hills, dunes, waves.
Shape Hills(float baseY, float amplitude, float wavelength, float phase) {
    std::vector<Vector2> pts;
    for (int i = 0; i <= 48; ++i) {
        float x = kW * static_cast<float>(i) / 48.0f;
        // A second, shorter wave at 0.35 of the height breaks up the regular ripple, so the ridge
        // stays within 1.35 amplitudes of baseY. With baseY 1010 and amplitude 14 that is about
        // 991 to 1029.
        float y = baseY + amplitude * std::sin(phase + x / wavelength * 2.0f * engine::math::kPi) +
                  amplitude * 0.35f * std::sin(phase * 1.7f + x / (wavelength * 0.43f) * 2.0f * engine::math::kPi);
        pts.push_back({x, y});
    }
    // The shape closes 2 px below the canvas, so its softened bottom edge is never seen.
    pts.push_back({kW, kH + 2});
    pts.push_back({0, kH + 2});
    return Shape::Polygon(std::move(pts));
}

Shape Cloud(Vector2 at, float size) {
    // The puffs are joined into one shape before filling; filled one by one in a see-through
    // colour, they would show darker or lighter patches where they overlap.
    return Shape::Circle(at, size * 0.5f)
        .Union(Shape::Circle({at.x - size * 0.55f, at.y + size * 0.15f}, size * 0.36f))
        .Union(Shape::Circle({at.x + size * 0.6f, at.y + size * 0.12f}, size * 0.4f))
        .Union(Shape::RoundedRect({at.x - size * 0.9f, at.y + size * 0.05f, at.x + size, at.y + size * 0.5f}, size * 0.22f));
}

void Bokeh(Canvas& art, uint32_t seed, int count, float minR, float maxR, Color color) {
    for (const ScatterPoint& p : Scatter(seed, count, kW, kH)) {
        float r = minR + (maxR - minR) * p.size;
        Color c = WithAlpha(color, color.a * (0.4f + 0.6f * p.shade));
        // The alpha is half at the centre, full at 85% of the radius and zero at the edge, which
        // gives a disc with a brighter rim.
        art.Fill(Shape::Circle(p.at, r), Paint::Radial(p.at, r, Gradient{{0.0f, WithAlpha(c, c.a * 0.5f)},
                                                                          {0.85f, c},
                                                                          {1.0f, WithAlpha(c, 0.0f)}}));
    }
}

void Twinkles(Canvas& art, uint32_t seed, int count, float maxY, Color color) {
    // Points are spread only down to maxY, so a caller can keep the stars out of the scenery
    // below.
    for (const ScatterPoint& p : Scatter(seed, count, kW, maxY)) {
        float r = 3.0f + 7.0f * p.size;
        art.Fill(Shape::Star(p.at, r, r * 0.22f, 4), WithAlpha(color, color.a * (0.35f + 0.65f * p.shade)));
    }
}

void Beach(Canvas& art) {
    Sky(art, Gradient{{0.0f, Rgb(0x58C4F4)}, {0.55f, Rgb(0xA8E6FA)}, {0.78f, Rgb(0xD8F6FF)}, {1.0f, Rgb(0xBFEFFA)}});
    Glow(art, {600, 150}, 260, Color{1.0f, 0.98f, 0.8f, 0.75f});
    art.Fill(Shape::Circle({600, 150}, 60), Color{1.0f, 0.98f, 0.85f, 0.9f});
    for (auto [x, y, s] : std::vector<std::tuple<float, float, float>>{{150, 240, 110}, {520, 430, 80}, {230, 620, 60}})
        art.Fill(Cloud({x, y}, s), Color{1, 1, 1, 0.55f});
    // The water bands are see-through and overlap, so the lower one deepens the colour of the one
    // behind; the sand comes after them and is solid.
    art.Fill(Hills(1010, 14, 360, 0.3f), Color{0.2f, 0.72f, 0.86f, 0.55f});
    art.Fill(Hills(1050, 10, 260, 1.4f), Color{0.16f, 0.62f, 0.82f, 0.55f});
    art.Fill(Hills(1130, 30, 700, 2.0f), Paint::Linear({0, 1100}, {0, kH}, Gradient(Rgb(0xFFE6A8), Rgb(0xF0C878))));
    // The arguments are easy to mix up: seed 11, 14 discs, radii from 14 to 40.
    Bokeh(art, 11, 14, 14, 40, Color{1, 1, 1, 0.18f});
}

void Witch(Canvas& art) {
    Sky(art, Gradient{{0.0f, Rgb(0x1E1048)}, {0.5f, Rgb(0x3A1F78)}, {1.0f, Rgb(0x6A3A9A)}});
    Twinkles(art, 21, 70, kH * 0.75f, Color{1.0f, 0.95f, 0.8f, 0.8f});
    Glow(art, {150, 180}, 230, Color{0.85f, 0.8f, 1.0f, 0.45f});
    // A second disc, moved right and up, bites into the first and leaves a crescent that is
    // thickest at the lower left.
    Shape moon = Shape::Circle({150, 180}, 70).Subtract(Shape::Circle({185, 160}, 62));
    art.Fill(moon, Paint::Linear({80, 110}, {200, 250}, Gradient(Rgb(0xFFF8D8), Rgb(0xF0D890))));
    art.Fill(Hills(1060, 40, 420, 0.8f), Color{0.16f, 0.08f, 0.32f, 0.85f});
    art.Fill(Hills(1130, 25, 300, 2.2f), Rgb(0x140A2A));
    Bokeh(art, 22, 10, 18, 44, Color{0.7f, 0.5f, 1.0f, 0.14f});
}

void Princess(Canvas& art) {
    Sky(art, Gradient{{0.0f, Rgb(0xFFB8DE)}, {0.6f, Rgb(0xF8D8F4)}, {1.0f, Rgb(0xE0C8F8)}});
    Glow(art, {360, 260}, 380, Color{1.0f, 1.0f, 1.0f, 0.45f});
    for (const ScatterPoint& p : Scatter(31, 16, kW, kH)) {
        float w = 26.0f + 40.0f * p.size;
        art.Fill(Shape::Heart(p.at, w), Color{1.0f, 1.0f, 1.0f, 0.10f + 0.14f * p.shade});
    }
    // Castle towers along the bottom, pale so they sit behind the play.
    Color castle{0.95f, 0.75f, 0.92f, 0.9f};
    // Each entry is a centre x, a width and a height. The tower {90, 70, 230} spans x 55 to 125
    // with its top at y = 1050; its roof sticks out 8.4 px on each side and peaks at y = 987.
    for (auto [x, w, h] : std::vector<std::tuple<float, float, float>>{{90, 70, 230}, {250, 90, 300}, {470, 90, 270}, {630, 70, 210}}) {
        art.Fill(Shape::RoundedRect({x - w * 0.5f, kH - h, x + w * 0.5f, kH}, 6), castle);
        art.Fill(Shape::Polygon({{x - w * 0.62f, kH - h + 4}, {x, kH - h - w * 0.9f}, {x + w * 0.62f, kH - h + 4}}), Rgb(0xE89AD0));
        art.Fill(Shape::RoundedRect({x - 9, kH - h + 40, x + 9, kH - h + 70}, 9), Rgb(0xC880C0));
    }
    // Drawn after the towers so that the ground covers their feet.
    art.Fill(Hills(1200, 14, 300, 0.5f), Rgb(0xF0C0E8));
}

void Waterfall(Canvas& art) {
    Sky(art, Gradient{{0.0f, Rgb(0x3CC8C0)}, {0.5f, Rgb(0x7ADCD0)}, {1.0f, Rgb(0x2A9AB0)}});
    // Falling water: soft vertical streaks.
    for (const ScatterPoint& p : Scatter(41, 22, kW, 1.0f)) {
        // Only x, size and shade of the points are used; the height of 1 passed to Scatter has no
        // bearing on the streaks.
        float w = 6.0f + 22.0f * p.size;
        // Starts 10 px above the canvas and fades over its full height, so shorter streaks end
        // while still faintly visible. At shade 0.5 a streak ends at y = 992 with an alpha of
        // about 0.05.
        art.Fill(Shape::RoundedRect({p.at.x - w * 0.5f, -10, p.at.x + w * 0.5f, kH * (0.6f + 0.35f * p.shade)}, w * 0.5f),
                 Paint::Linear({0, 0}, {0, kH}, Gradient{{0.0f, Color{1, 1, 1, 0.22f}}, {1.0f, Color{1, 1, 1, 0.0f}}}));
    }
    art.Fill(Hills(1120, 18, 240, 1.0f), Color{1, 1, 1, 0.35f});
    Bokeh(art, 42, 18, 16, 50, Color{1, 1, 1, 0.2f});
    art.Fill(Hills(1190, 22, 330, 2.6f), Color{0.1f, 0.45f, 0.5f, 0.6f});
}

void Forest(Canvas& art) {
    Sky(art, Gradient{{0.0f, Rgb(0x8ED86A)}, {0.5f, Rgb(0xC4EC96)}, {1.0f, Rgb(0x5AAE50)}});
    // Sun rays from the top left.
    for (int i = 0; i < 5; ++i) {
        // The angles run from 0.35 to 1.03 radians, about 20 to 59 degrees below the horizontal.
        // The 1600 px length is more than the canvas diagonal of about 1469, so no ray's end comes
        // into view.
        float a = 0.35f + 0.17f * static_cast<float>(i);
        Vector2 far{std::cos(a) * 1600.0f, std::sin(a) * 1600.0f};
        art.Fill(Shape::Polygon({{-40, -40}, {far.x - 90, far.y + 60}, {far.x + 90, far.y - 60}}),
                 Paint::Radial({0, 0}, 1400, Gradient{{0.0f, Color{1.0f, 1.0f, 0.85f, 0.22f}}, {1.0f, Color{1.0f, 1.0f, 0.85f, 0.0f}}}));
    }
    // Leaves hanging in from the top corners.
    for (const ScatterPoint& p : Scatter(51, 18, kW, 160)) {
        // Pulls each leaf towards its nearer side to 0.4 of its distance, leaving the middle
        // clear: x = 300 moves to 120 and x = 600 moves to 672. The leaves' centres thus stay
        // within 144 px of a side.
        Vector2 at{p.at.x < kW * 0.5f ? p.at.x * 0.4f : kW - (kW - p.at.x) * 0.4f, p.at.y};
        Shape leaf = Shape::Ellipse(at, {34.0f + 18 * p.size, 14.0f}).Rotated(at, -60.0f + 120.0f * p.shade);
        art.Fill(leaf, Color{0.12f, 0.45f + 0.2f * p.shade, 0.18f, 0.55f});
    }
    art.Fill(Hills(1080, 30, 380, 0.4f), Color{0.25f, 0.55f, 0.25f, 0.6f});
    art.Fill(Hills(1150, 24, 260, 1.9f), Rgb(0x2E7A36));
    Bokeh(art, 52, 12, 14, 36, Color{1.0f, 1.0f, 0.8f, 0.16f});
}

}  // namespace

Canvas BackgroundArt::Background(Theme theme) {
    Canvas art(kWidth, kHeight);
    // There is no default case, so a new Theme needs a case here; without one the canvas comes
    // back with nothing painted on it.
    switch (theme) {
        case Theme::Beach: Beach(art); break;
        case Theme::Witch: Witch(art); break;
        case Theme::Princess: Princess(art); break;
        case Theme::Waterfall: Waterfall(art); break;
        case Theme::Forest: Forest(art); break;
    }
    return art;
}

Canvas BackgroundArt::Wall() {
    // Tiles vertically: every detail repeats within the tile's height.
    Canvas art(kWallWidth, kWallHeight);
    const float w = kWallWidth, h = kWallHeight;
    art.Fill(Shape::RoundedRect({0, 0, w, h}, 0),
             Paint::Linear({0, 0}, {w, 0}, Gradient{{0.0f, Rgb(0x2A1870)}, {0.3f, Rgb(0x6A4FD0)}, {0.6f, Rgb(0x8C70F0)},
                                                    {1.0f, Rgb(0x4A30A8)}}));
    // Painted as the left wall: the light strip is on the right, towards the board, and the dark
    // one on the outer side.
    art.Fill(Shape::RoundedRect({w - 6, 0, w - 3, h}, 0), Color{1, 1, 1, 0.3f});
    art.Fill(Shape::RoundedRect({0, 0, 3, h}, 0), Color{0, 0, 0, 0.3f});
    for (int i = 0; i < 4; ++i) {
        // The stars sit at y = 64, 192, 320 and 448. The 64 px left at each end add up to the same
        // 128 px step across a joint, so the row goes on evenly from tile to tile.
        float y = 64.0f + 128.0f * static_cast<float>(i);
        Vector2 at{w * 0.5f, y};
        art.Fill(Shape::Star(at, 13, 5.5f, 4).Grown(1.5f), Rgb(0x24105E));
        art.Fill(Shape::Star(at, 13, 5.5f, 4), Paint::Linear({at.x - 10, at.y - 10}, {at.x + 10, at.y + 10},
                                                            Gradient(Rgb(0xFFF0A0), Rgb(0xE09000))));
        art.Fill(Shape::RoundedRect({4, y + 62, w - 4, y + 66}, 2), Color{0.1f, 0.05f, 0.3f, 0.5f});
    }
    return art;
}

Canvas BackgroundArt::Ceiling() {
    // The bar the board hangs from: the walls' colours laid sideways with a gold band,
    // stretched between its rounded ends.
    constexpr float w = 256, h = 40;
    Canvas art(static_cast<int>(w), static_cast<int>(h));
    art.Fill(Shape::RoundedRect({0, 0, w, h}, 12),
             Paint::Linear({0, 0}, {0, h}, Gradient{{0.0f, Rgb(0x8C70F0)}, {0.45f, Rgb(0x6A4FD0)}, {1.0f, Rgb(0x2A1870)}}));
    art.Fill(Shape::RoundedRect({10, 4, w - 10, 8}, 2), Color{1, 1, 1, 0.35f});
    // Only lengthwise detail: the bar is stretched sideways.
    art.Fill(Shape::RoundedRect({10, h * 0.55f, w - 10, h * 0.55f + 5}, 2), Rgb(0xE09000));
    art.Fill(Shape::RoundedRect({10, h - 7, w - 10, h - 4}, 1), Color{0, 0, 0, 0.3f});
    return art;
}

void BackgroundArt::Generate(SpriteOutput& out) {
    struct Named {
        Theme theme;
        const char* name;
    };
    // The name is what the sprite is registered under, so a new theme needs an entry here as well
    // as a case in Background.
    for (Named t : {Named{Theme::Beach, "bg_beach"}, Named{Theme::Witch, "bg_witch"}, Named{Theme::Princess, "bg_princess"},
                    Named{Theme::Waterfall, "bg_waterfall"}, Named{Theme::Forest, "bg_forest"}}) {
        SpriteInfo info;
        info.name = t.name;
        info.folder = "Backgrounds";
        info.pixelsPerUnit = BackgroundArt::kPixelsPerUnit;
        out.Add(info, Background(t.theme));
    }
    // One painting serves both sides. Flipping it for the right wall moves the light strip to that
    // wall's inner edge, and the pivot moves to the opposite side to match.
    Canvas wall = Wall();
    SpriteInfo left = CellSprite("wall_left", "Board");
    left.pivotX = 1.0f;  // the inner edge sits on the wall line
    out.Add(left, wall);
    SpriteInfo right = CellSprite("wall_right", "Board");
    right.pivotX = 0.0f;
    out.Add(right, wall.FlippedX());
    SpriteInfo ceiling = CellSprite("ceiling", "Board");
    ceiling.pivotY = 0.0f;  // its lower edge is the line the top row hangs from
    // The 20 px kept at each end hold the 12 px corners and the tips of the bands, which begin 10
    // px in. Only the plain 216 px between them stretch.
    ceiling.border = SpriteInfo::Border{20, 0, 20, 0};
    out.Add(ceiling, Ceiling());
}

}  // namespace artgen
