#include "tools/artgen/GoldBubbleArt.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/artgen/GlossyBall.h"

namespace artgen {

namespace {

const Color kShadow{0.05f, 0.05f, 0.15f, 0.35f};

// Cracks in the order they appear: each hit adds the next ones.
const std::vector<std::vector<Vector2>>& Cracks() {
    static const std::vector<std::vector<Vector2>> cracks{
        {{38, 20}, {48, 38}, {44, 50}, {58, 62}},
        {{58, 62}, {74, 58}, {86, 72}, {104, 70}},
        {{58, 62}, {54, 80}, {64, 94}, {58, 112}},
        {{86, 72}, {88, 90}, {100, 98}},
        {{48, 38}, {66, 34}, {78, 22}},
        {{54, 80}, {36, 86}, {22, 80}},
        {{74, 58}, {84, 44}, {100, 40}},
    };
    return cracks;
}

}  // namespace

Canvas GoldBubbleArt::Gold(int hitsLeft) {
    hitsLeft = std::clamp(hitsLeft, 0, 3);
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    // Duller as it takes damage.
    float wear = static_cast<float>(3 - hitsLeft) / 3.0f;
    GlossyBall ball(c, r, Mix(Rgb(0xFFC21E), Rgb(0xC89030), wear * 0.6f));
    ball.Look().shadow = Rgb(0x7A3A00);
    ball.Look().specular = 0.95f - 0.3f * wear;
    ball.Look().shininess = 18.0f;
    ball.PaintBody(art);
    // An embossed coin star in the middle.
    Shape star = Shape::Star(c, 26, 11, 5).Grown(-2).Grown(2);
    art.Fill(star.Grown(1.5f), Color{0.55f, 0.28f, 0.0f, 0.55f});
    art.Fill(star, Paint::Linear({c.x, c.y - 26}, {c.x, c.y + 22}, Gradient(Rgb(0xFFF6C0), Rgb(0xF0A800))));
    art.Fill(Shape::Ring(c, r * 0.72f, 2.5f), Color{0.6f, 0.32f, 0.0f, 0.45f});
    art.Fill(Shape::Ring(c, r * 0.72f - 2.5f, 1.2f), Color{1.0f, 0.95f, 0.7f, 0.6f});
    // Cracks: dark line with a bright edge beside it.
    int shown = std::vector<int>{7, 4, 2, 0}[static_cast<size_t>(hitsLeft)];
    for (int i = 0; i < shown; ++i) {
        const std::vector<Vector2>& crack = Cracks()[static_cast<size_t>(i)];
        std::vector<Vector2> lit;
        for (Vector2 p : crack) lit.push_back({p.x + 1.3f, p.y + 1.3f});
        art.Fill(Shape::Polyline(lit, 1.6f).Intersect(ball.Disc()), Color{1.0f, 0.95f, 0.7f, 0.8f});
        art.Fill(Shape::Polyline(crack, 2.6f).Intersect(ball.Disc()), Rgb(0x4A2000));
    }
    if (hitsLeft == 0) {
        // Shattered: a chip knocked out of the edge.
        Shape chip = Shape::Polygon({{92, 20}, {108, 30}, {100, 40}, {84, 44}}).Intersect(ball.Disc());
        art.Fill(chip, Rgb(0x5A2A00));
        art.Fill(chip.Subtract(chip.Grown(-2)), Rgb(0x2A1000));
    }
    ball.PaintRim(art, 0.55f);
    ball.PaintHighlights(art, 1.0f - 0.4f * wear);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

void GoldBubbleArt::Generate(SpriteOutput& out) {
    // The catalogue's record shows the whole ball; the board swaps in the picture for the hits left.
    out.Add(CellSprite("bubble_gold", "Bubbles"), Gold(3));
    for (int hits = 0; hits <= 3; ++hits) {
        std::string name = "bubble_gold_" + std::to_string(hits);
        out.Add(CellSprite(name.c_str(), "Bubbles"), Gold(hits));
    }
}

}  // namespace artgen
