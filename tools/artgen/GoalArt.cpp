/*
 * Paints three small square icons and registers them as sprites in the Goals folder. Each painter
 * starts from an empty canvas and works from back to front, so later fills cover earlier ones. Two
 * of them draw a scaled-down creature picture first and add a badge or an arrow on top; the other
 * builds its scene from lit balls and stars. Generate pairs each finished canvas with its sprite
 * name.
 */
#include "tools/artgen/GoalArt.h"

#include <tuple>

#include "tools/artgen/CreatureArt.h"
#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Resample.h"

namespace artgen {

namespace {

constexpr int kIconSize = 128;

SpriteInfo GoalSprite(const char* name) {
    SpriteInfo info;
    info.name = name;
    info.folder = "Goals";
    info.pixelsPerUnit = kUiPixelsPerUnit;
    return info;
}

// A glossy heart badge, for "set them free".
void HeartBadge(Canvas& art, Vector2 at, float width) {
    Shape heart = Shape::Heart(at, width);
    art.Fill(heart.Grown(3), Rgb(0x7A0A1E));
    art.Fill(heart, Paint::Radial({at.x - width * 0.2f, at.y - width * 0.2f}, width, Gradient(Rgb(0xFF8A96), Rgb(0xD0182E))));
    art.Fill(Shape::Ellipse({at.x - width * 0.22f, at.y - width * 0.18f}, {width * 0.12f, width * 0.07f}), Color{1, 1, 1, 0.8f});
}

}  // namespace

Canvas GoalArt::FreeBuddies() {
    Canvas art(kIconSize, kIconSize);
    DrawScaled(art, CreatureArt::Buddy(), kCellCentre, {60, 62}, 0.92f);
    HeartBadge(art, {100, 100}, 36);
    return art;
}

Canvas GoalArt::ClearBubbles() {
    Canvas art(kIconSize, kIconSize);
    // A little pyramid of bubbles with a sparkle: pop them all.
    const std::tuple<float, float, size_t> balls[] = {{34, 96, 0}, {64, 96, 1}, {94, 96, 2}, {49, 70, 3}, {79, 70, 4}, {64, 44, 5}};
    for (auto [x, y, i] : balls) {
        // Balls in a row are 30 apart, twice the radius, and rows are 26 apart, about 15 *
        // sqrt(3), so neighbours just touch as in a hex grid. The third number indexes
        // BubbleColors(), which therefore needs at least six entries.
        GlossyBall ball({x, y}, 15, BubbleColors()[i].base);
        ball.Look().shadow = BubbleColors()[i].shadow;
        art.Fill(ball.Disc().Grown(1.5f), Color{0.05f, 0.05f, 0.2f, 0.6f});
        ball.Paint(art);
    }
    for (auto [x, y, s] : {std::tuple{100.0f, 30.0f, 14.0f}, std::tuple{24.0f, 40.0f, 9.0f}}) {
        art.Fill(Shape::Star({x, y}, s + 2, s * 0.28f + 1, 4), Color{0.4f, 0.3f, 0.0f, 0.6f});
        art.Fill(Shape::Star({x, y}, s, s * 0.28f, 4), Rgb(0xFFF27A));
    }
    return WithShadow(art, {0, 3}, 4, Color{0.0f, 0.0f, 0.1f, 0.35f});
}

Canvas GoalArt::HelpGhost() {
    Canvas art(kIconSize, kIconSize);
    DrawScaled(art, CreatureArt::Ghost(), kCellCentre, {56, 70}, 0.9f);
    // An arrow pointing up: bring it to the top.
    Vector2 a{104, 60};
    // With a = {104, 60} the arrow runs from its tip at y 36 to its foot at y 90 and reaches x
    // 121, which leaves 7 pixels on the right for the outline.
    Shape arrow = Shape::Polygon({{a.x - 7, a.y + 30}, {a.x - 7, a.y}, {a.x - 17, a.y}, {a.x, a.y - 24}, {a.x + 17, a.y}, {a.x + 7, a.y}, {a.x + 7, a.y + 30}})
                      .Grown(-1.5f)
                      .Grown(1.5f);
    PaintIcon(art, arrow, Rgb(0xB8FF8A), Rgb(0x3AB02A), Rgb(0x0E4A14));
    return WithShadow(art, {0, 3}, 4, Color{0.0f, 0.0f, 0.1f, 0.35f});
}

void GoalArt::Generate(SpriteOutput& out) {
    out.Add(GoalSprite("free_buddies"), FreeBuddies());
    out.Add(GoalSprite("clear_bubbles"), ClearBubbles());
    out.Add(GoalSprite("help_ghost"), HelpGhost());
}

}  // namespace artgen
