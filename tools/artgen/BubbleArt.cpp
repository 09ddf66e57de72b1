#include "tools/artgen/BubbleArt.h"

#include <string>

#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/Palette.h"

namespace artgen {

namespace {
const Color kBubbleShadow{0.05f, 0.05f, 0.15f, 0.35f};
}

Canvas BubbleArt::ColorBubble(Color base, Color shadow) {
    Canvas art(kCellSize, kCellSize);
    GlossyBall ball(kCellCentre, kBallRadius, base);
    ball.Look().shadow = shadow;
    ball.Paint(art);
    return WithShadow(art, {0, 3}, 4, kBubbleShadow);
}

void BubbleArt::PaintGlass(Canvas& canvas) {
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    // Clear in the middle, milky towards the edge, as a thin soap-like shell looks.
    canvas.Fill(Shape::Circle(c, r),
                Paint::Radial(c, r,
                              Gradient{{0.0f, Color{0.85f, 0.95f, 1.0f, 0.06f}},
                                       {0.7f, Color{0.80f, 0.92f, 1.0f, 0.16f}},
                                       {1.0f, Color{0.70f, 0.86f, 1.0f, 0.55f}}}));
    // A dark hairline outside the white rim keeps the glass visible on pale backgrounds.
    canvas.Fill(Shape::Ring(c, r - 0.75f, 1.5f), Color{0.12f, 0.22f, 0.42f, 0.5f});
    canvas.Fill(Shape::Ring(c, r - 2.5f, 2.5f), Color{1, 1, 1, 0.6f});
    // A faint coloured sheen like a soap film, along the lower right edge.
    Shape sheen = Shape::Circle(c, r * 0.92f).Subtract(Shape::Circle({c.x - r * 0.08f, c.y - r * 0.10f}, r * 0.96f));
    canvas.Fill(sheen, Paint::Linear({c.x + r * 0.9f, c.y}, {c.x, c.y + r * 0.9f},
                                     Gradient{{0.0f, Color{1.0f, 0.6f, 0.9f, 0.45f}},
                                              {0.5f, Color{0.6f, 1.0f, 0.9f, 0.45f}},
                                              {1.0f, Color{0.6f, 0.7f, 1.0f, 0.45f}}}));
    GlossyBall(c, r, Color{0.8f, 0.9f, 1.0f, 1.0f}).PaintHighlights(canvas);
}

Canvas BubbleArt::GlassBubble() {
    Canvas art(kCellSize, kCellSize);
    PaintGlass(art);
    return WithShadow(art, {0, 3}, 4, Color{0.05f, 0.05f, 0.15f, 0.12f});
}

void BubbleArt::Generate(SpriteOutput& out) {
    for (const BubbleColorArt& color : BubbleColors()) {
        std::string name = std::string("bubble_") + color.name;
        out.Add(CellSprite(name.c_str(), "Bubbles"), ColorBubble(color.base, color.shadow));
    }
    out.Add(CellSprite("bubble_glass", "Bubbles"), GlassBubble());
}

}  // namespace artgen
