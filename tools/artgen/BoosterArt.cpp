/*
 * Paints the booster pictures and hands them to the SpriteOutput, together with a SpriteInfo that
 * sets folder, pivot and scale. Pictures are built from back to front, so the order of the Fill
 * calls decides what covers what. Generate is the entry point: it calls the ball and bar painters,
 * then draws the effect pieces itself. The rainbow table is shared by the ball and its projectile,
 * and BoltPoints supplies one zigzag for both layers of the tall bolt.
 */
#include "tools/artgen/BoosterArt.h"

#include <cmath>
#include <vector>

#include "tools/artgen/GlossyBall.h"

namespace artgen {

namespace {

// The loops that index this table run to a fixed 6, so removing a colour would make them read past
// its end.
const Color kRainbow[] = {Rgb(0xff4d4d), Rgb(0xffa53d), Rgb(0xffe24a), Rgb(0x5fd35f), Rgb(0x4aa8ff), Rgb(0xa46bff)};

// A bolt from top to bottom of a column `width` wide (canvas pixels, y down).
std::vector<Vector2> BoltPoints(float x, float top, float bottom, float width, int zigs) {
    std::vector<Vector2> points;
    for (int i = 0; i <= zigs; ++i) {
        // Spreads zigs + 1 points evenly from top to bottom, so zigs must be at least 1. With top
        // 0, bottom 1300 and 16 zigs the points lie 81.25 pixels apart.
        const float y = top + (bottom - top) * static_cast<float>(i) / static_cast<float>(zigs);
        const float side = (i % 2 == 0 ? -1.0f : 1.0f) * width * 0.5f;
        // The first and last points stay on the centre line, so the bolt starts and ends at x.
        // With x 60 and width 70, the points between alternate between 95 (odd) and 25 (even).
        points.push_back({x + (i == 0 || i == zigs ? 0.0f : side), y});
    }
    return points;
}

// pivotY counts upwards from the bottom edge: 0 pins a picture by its foot, 0.5 by its middle. The
// defaults suit pictures that fill one cell.
SpriteInfo BoosterSprite(const char* name, float pivotY = 0.5f, float pixelsPerUnit = kCellPixelsPerUnit) {
    SpriteInfo info{name, "Boosters"};
    info.pivotY = pivotY;
    info.pixelsPerUnit = pixelsPerUnit;
    return info;
}

}  // namespace

Canvas BoosterArt::RainbowBall() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    // Six colour wedges round the ball, under one gloss.
    for (int i = 0; i < 6; ++i) {
        // Wedge 0 starts at the top (-90 degrees) and spans 60 degrees; wedge 5 ends at 270, which
        // is the top again, so the circle closes without a gap.
        const float a0 = static_cast<float>(i) * 60.0f - 90.0f;
        std::vector<Vector2> wedge{c};
        // Seven rim points at 10 degree steps make the outer edge nearly round. The dark ring
        // painted later covers the slight flats between them.
        for (int k = 0; k <= 6; ++k) wedge.push_back(OnCircle(c, kBallRadius, a0 + static_cast<float>(k) * 10.0f));
        art.Fill(Shape::Polygon(wedge), kRainbow[i]);
    }
    art.Fill(Shape::Circle(c, kBallRadius * 0.42f), Color::White());
    art.Fill(Shape::Star(c, kBallRadius * 0.36f, kBallRadius * 0.16f, 5), Rgb(0xffd23a));
    art.Fill(Shape::Ring(c, kBallRadius - 2, 4), Color{0.15f, 0.1f, 0.3f, 0.7f});
    art.Fill(Shape::Ellipse({c.x - 16, c.y - 26}, {22, 12}), Color{1, 1, 1, 0.55f});
    return art;
}

Canvas BoosterArt::WaterBall() {
    Canvas art(kCellSize, kCellSize);
    GlossyBall ball(kCellCentre, kBallRadius, Rgb(0x2f8fe8));
    ball.Paint(art);
    // A drop in the middle.
    const Vector2 c = kCellCentre;
    // The triangle's base corners are 20 pixels from the middle at y + 4, where the circle below
    // is about 20.6 wide on each side, so the two join without a visible corner.
    art.Fill(Shape::Polygon({{c.x, c.y - 34}, {c.x + 20, c.y + 4}, {c.x - 20, c.y + 4}}), Color{1, 1, 1, 0.9f});
    art.Fill(Shape::Circle({c.x, c.y + 8}, 21), Color{1, 1, 1, 0.9f});
    art.Fill(Shape::Circle({c.x - 6, c.y + 6}, 7), Rgb(0x9fd6ff));
    return art;
}

Canvas BoosterArt::LightningBall() {
    Canvas art(kCellSize, kCellSize);
    GlossyBall ball(kCellCentre, kBallRadius, Rgb(0x7a4fd8));
    ball.Paint(art);
    const Vector2 c = kCellCentre;
    const std::vector<Vector2> bolt{{c.x + 8, c.y - 40}, {c.x - 18, c.y + 4}, {c.x, c.y + 4},
                                    {c.x - 10, c.y + 40}, {c.x + 20, c.y - 8}, {c.x + 2, c.y - 8}};
    art.Fill(Shape::Polygon(bolt), Rgb(0xffe14a));
    return art;
}

Canvas BoosterArt::BarPiece(Color top, Color bottom, Color rim) {
    Canvas art(64, 128);
    // The layers are inset from one another: the fill starts 5 pixels inside the rim, which leaves
    // the rim showing as an even frame.
    art.Fill(Shape::RoundedRect(Rect{2, 2, 62, 126}, 26), rim);
    art.Fill(Shape::RoundedRect(Rect{7, 7, 57, 121}, 22), Paint::Linear({0, 7}, {0, 121}, Gradient{{0.0f, top}, {1.0f, bottom}}));
    art.Fill(Shape::RoundedRect(Rect{14, 12, 26, 100}, 6), Color{1, 1, 1, 0.3f});
    return art;
}

void BoosterArt::Generate(SpriteOutput& out) {
    // The booster bar: its tube, and the fill while charging and when full (nine-sliced).
    const auto barSprite = [](const char* name) {
        SpriteInfo info{name, "Boosters"};
        info.pixelsPerUnit = 100.0f;
        // The rim's corners end 28 pixels in (an inset of 2 plus a radius of 26), so the borders
        // hold the whole curve and stretching leaves the corners round. A change to that inset or
        // radius needs new borders.
        info.border = SpriteInfo::Border{28, 28, 28, 28};
        return info;
    };
    out.Add(barSprite("bar_back"), BarPiece(Rgb(0x2a2350), Rgb(0x3d3470), Rgb(0xf2e6ff)));
    out.Add(barSprite("bar_fill"), BarPiece(Rgb(0x7fd8ff), Rgb(0x2f7fe0), Rgb(0x1d3a80)));
    out.Add(barSprite("bar_full"), BarPiece(Rgb(0xfff27a), Rgb(0xff9a2e), Rgb(0x8a4a10)));

    out.Add(BoosterSprite("booster_rainbow"), RainbowBall());
    out.Add(BoosterSprite("booster_waterball"), WaterBall());
    out.Add(BoosterSprite("booster_lightning"), LightningBall());

    // The rainbow's projectile: a short streak pointing up (its flight turns it).
    Canvas streak(48, 128);
    for (int i = 0; i < 6; ++i) {
        // The six stripes start 6 pixels apart, at x 9 to 39, and all run to the same point near
        // the top. The white dot is painted afterwards to cover where they meet.
        const float x = 9.0f + static_cast<float>(i) * 6.0f;
        streak.Fill(Shape::Segment({x, 120}, {24, 10}, 6), WithAlpha(kRainbow[i], 0.85f));
    }
    streak.Fill(Shape::Circle({24, 16}, 12), Color::White());
    // A pivot of 0.85 lies about 19 pixels below the top of the 128 pixel picture, close to the
    // white head, so the streak trails behind its position.
    out.Add(BoosterSprite("projectile_rainbow", 0.85f), streak);

    Canvas glow(kCellSize, kCellSize);
    // The glow is clear at the centre, strongest at 0.7 of the radius (about 43 pixels) and clear
    // again at 62, so it shows as a halo with no hard outer edge.
    glow.Fill(Shape::Circle(kCellCentre, 62),
              Paint::Radial(kCellCentre, 62, Gradient{{0.0f, Color{1, 1, 1, 0.0f}}, {0.7f, Color{1, 0.95f, 0.6f, 0.55f}},
                                                      {1.0f, Color{1, 0.9f, 0.4f, 0.0f}}}));
    out.Add(BoosterSprite("ball_glow"), glow);

    // The water ball's jet and the lightning's bolt stand on the launcher, pointing up.
    Canvas jet(96, 1400);
    jet.Fill(Shape::RoundedRect(Rect{18, 0, 78, 1400}, 30),
             Paint::Linear({18, 0}, {78, 0}, Gradient{{0.0f, Color{0.5f, 0.8f, 1, 0.2f}}, {0.5f, Color{0.75f, 0.92f, 1, 0.9f}},
                                                       {1.0f, Color{0.5f, 0.8f, 1, 0.2f}}}));
    for (int i = 0; i < 14; ++i) {
        // Bubbles alternate between x 34 and 62, inside the column from 18 to 78. The last one
        // lies at y 60 + 13 * 96 = 1308, still within the 1400 pixel height.
        jet.Fill(Shape::Circle({48.0f + ((i % 2) ? 14.0f : -14.0f), 60.0f + static_cast<float>(i) * 96.0f}, 10),
                 Color{1, 1, 1, 0.7f});
    }
    out.Add(BoosterSprite("water_jet", 0.0f, 100.0f), jet);

    Canvas bolt(120, 1300);
    // The wide translucent stroke is the glow and the narrow one the core. Both need the same
    // BoltPoints arguments, or the core would leave its glow.
    bolt.Fill(Shape::Polyline(BoltPoints(60, 0, 1300, 70, 16), 26), Color{0.7f, 0.6f, 1, 0.45f});
    bolt.Fill(Shape::Polyline(BoltPoints(60, 0, 1300, 70, 16), 10), Rgb(0xfff4b0));
    out.Add(BoosterSprite("lightning_bolt", 0.0f, 100.0f), bolt);

    Canvas row(1100, 160);
    std::vector<Vector2> across;
    // 23 points at 50 pixel steps reach from 0 to 1100, the full width. Both end points have even
    // indices, so the row enters and leaves at the same height, 110.
    for (int i = 0; i <= 22; ++i) across.push_back({static_cast<float>(i) * 50.0f, (i % 2) ? 50.0f : 110.0f});
    row.Fill(Shape::Polyline(across, 30), Color{0.7f, 0.6f, 1, 0.45f});
    row.Fill(Shape::Polyline(across, 12), Rgb(0xfff4b0));
    out.Add(BoosterSprite("lightning_row", 0.5f, 100.0f), row);

    Canvas blast(256, 256);
    blast.Fill(Shape::Star({128, 128}, 124, 40, 10), Paint::Radial({128, 128}, 124, Gradient{{0.0f, Color::White()},
                                                                                          {1.0f, Color{1, 0.85f, 0.3f, 0}}}));
    out.Add(BoosterSprite("lightning_blast", 0.5f, 100.0f), blast);
}

}  // namespace artgen
