/*
 * Draws the large backgrounds and the front pieces of a title screen and registers them as sprites
 * in the Home folder. Generate calls one painter per picture, and each painter fills its own
 * canvas from back to front. Cloud and Bubble are shared helpers that paint onto the caller's
 * canvas. The sky and ground pictures have the same width and share a border colour, so they can
 * be stacked without a visible seam.
 */
#include "tools/artgen/HomeArt.h"

#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/Scatter.h"

namespace artgen {
namespace {

const Color kShadow{0.0f, 0.0f, 0.1f, 0.35f};
const Color kOutline = Rgb(0x24105E);
constexpr int kWidth = 720;

SpriteInfo HomeSprite(const char* name) {
    SpriteInfo info;
    info.name = name;
    info.folder = "Home";
    info.pixelsPerUnit = kUiPixelsPerUnit;
    return info;
}

void Cloud(Canvas& art, Vector2 c, float size, float alpha) {
    // The three puffs are joined before filling because the paint is translucent: separate fills
    // would show brighter patches where they overlap. For size 100 the cloud reaches 80 above c
    // and 45 below it, so it lies within the gradient's span.
    Shape cloud = Shape::Ellipse(c, {size, size * 0.45f})
                      .Union(Shape::Circle({c.x - size * 0.4f, c.y - size * 0.2f}, size * 0.42f))
                      .Union(Shape::Circle({c.x + size * 0.25f, c.y - size * 0.3f}, size * 0.5f));
    art.Fill(cloud, Paint::Linear({0, c.y - size}, {0, c.y + size * 0.45f},
                                  Gradient(Color{1, 1, 1, alpha}, Color{0.85f, 0.9f, 1.0f, alpha})));
}

// The game's own bubble look, so the title screen shows the balls the levels are made of.
void Bubble(Canvas& art, Vector2 c, float r, uint32_t colour) { GlossyBall(c, r, Rgb(colour)).Paint(art); }

// The sky above the meadow: deep at the top, pale where it meets the meadow's sky.
Canvas Sky() {
    Canvas art(kWidth, 1008);
    // The bottom colour must stay equal to the top colour of Ground's sky, or a line appears where
    // the two pictures meet.
    art.Fill(Shape::RoundedRect({0, 0, kWidth, 1008}, 0),
             Paint::Linear({0, 0}, {0, 1008}, Gradient{{0.0f, Rgb(0x3A6AD8)}, {1.0f, Rgb(0x78BEF8)}}));
    // Star centres stay within the top 420 rows, just above the highest cloud, whose top is at 520
    // - 36 - 60 = 424.
    for (const ScatterPoint& star : Scatter(11, 40, kWidth, 420)) {
        art.Fill(Shape::Star(star.at, 5 + 4 * star.size, 1.6f, 4), Color{1, 1, 1, 0.35f + 0.3f * star.shade});
    }
    Cloud(art, {160, 520}, 120, 0.9f);
    Cloud(art, {560, 700}, 150, 0.85f);
    Cloud(art, {330, 900}, 100, 0.8f);
    // Bubbles drifting up towards the title.
    Bubble(art, {600, 300}, 34, 0xE04A9A);
    Bubble(art, {110, 780}, 26, 0x2A90D8);
    return art;
}

// The meadow the glide lands on: sky, hills, a path of bubbles and flowers.
Canvas Ground() {
    Canvas art(kWidth, 1280);
    // The sky gradient can stop at 760 because from there down the two hills together span the
    // full width, until the grass takes over at 980.
    art.Fill(Shape::RoundedRect({0, 0, kWidth, 1280}, 0),
             Paint::Linear({0, 0}, {0, 760}, Gradient{{0.0f, Rgb(0x78BEF8)}, {1.0f, Rgb(0xD8F0FF)}}));
    Cloud(art, {560, 230}, 130, 0.9f);
    Cloud(art, {120, 420}, 90, 0.85f);
    art.Fill(Shape::Ellipse({160, 900}, {420, 220}), Paint::Linear({0, 690}, {0, 1000}, Gradient(Rgb(0x9AE070), Rgb(0x5AAA3A))));
    art.Fill(Shape::Ellipse({620, 930}, {380, 240}), Paint::Linear({0, 700}, {0, 1040}, Gradient(Rgb(0x8AD860), Rgb(0x48962E))));
    art.Fill(Shape::RoundedRect({0, 980, kWidth, 1280}, 0),
             Paint::Linear({0, 980}, {0, 1280}, Gradient(Rgb(0x5AB83A), Rgb(0x2E7A22))));
    const uint32_t petals[] = {0xFF7AA8, 0xFFF07A, 0xFFFFFF, 0xC8A0FF};
    int i = 0;
    for (const ScatterPoint& flower : Scatter(5, 46, kWidth - 20, 270)) {
        // Scattering over an area 20 narrower than the canvas and shifting by 10 keeps flower
        // centres between x 10 and 710. The shift of 1000 puts them on the grass, which begins at
        // 980.
        const Vector2 p{flower.at.x + 10, flower.at.y + 1000};
        const Color petal = Rgb(petals[i++ % 4]);
        for (int k = 0; k < 5; ++k) art.Fill(Shape::Circle(OnCircle(p, 6, 72.0f * static_cast<float>(k)), 5), petal);
        art.Fill(Shape::Circle(p, 4), Rgb(0xFFB020));
    }
    // A heap of bubbles on the right hill, as if the game spilled out of the screen.
    Bubble(art, {560, 780}, 50, 0x2A70D8);
    Bubble(art, {650, 800}, 44, 0xD8283A);
    Bubble(art, {605, 715}, 42, 0xE8B800);
    return art;
}

Canvas Logo() {
    Canvas art(640, 420);
    // A plate of bubbles for the title to sit on.
    const struct {
        float x, y, r;
        uint32_t colour;
    } balls[] = {{110, 120, 70, 0xD8283A}, {250, 80, 64, 0xE8B800}, {390, 84, 66, 0x2AA040}, {530, 124, 70, 0x2A70D8},
                 {320, 330, 52, 0x7A3AD8}};
    for (const auto& b : balls) {
        // The outline is a larger disc painted under its own ball, so the two fills must stay in
        // this order.
        art.Fill(Shape::Circle({b.x, b.y}, b.r + 4), kOutline);
        Bubble(art, {b.x, b.y}, b.r, b.colour);
    }
    // Painted after the balls, so the plate hides the lower part of the top four and the upper
    // part of the fifth. That last ball spans y 278 to 382 and shows only below the plate's
    // outline, at about 305.
    Shape plate = Shape::RoundedRect({20, 130, 620, 300}, 70);
    art.Fill(plate.Grown(5), kOutline);
    art.Fill(plate, Paint::Linear({0, 130}, {0, 300}, Gradient{{0.0f, Rgb(0xFF7AA8)}, {1.0f, Rgb(0xB8285A)}}));
    art.Fill(Shape::RoundedRect({50, 142, 590, 190}, 24), Color{1, 1, 1, 0.3f});
    return WithShadow(art, {0, 6}, 8, kShadow);
}

Canvas PlayButton() {
    Canvas art(360, 150);
    // The face ends at 130 and the base at 144, so 14 pixels of the darker base stay visible as
    // the button's thick lower edge.
    Shape base = Shape::RoundedRect({6, 16, 354, 144}, 56);
    Shape face = Shape::RoundedRect({6, 4, 354, 130}, 56);
    art.Fill(base, Rgb(0xB8500A));
    art.Fill(face, Paint::Linear({0, 4}, {0, 130}, Gradient(Rgb(0xFFC85A), Rgb(0xF07A10))));
    art.Fill(Shape::RoundedRect({30, 14, 330, 64}, 26), Color{1, 1, 1, 0.4f});
    // Subtracting the shape shrunk by 4 leaves a band that lies wholly inside the button, so the
    // outline needs no extra room on the canvas. It comes last because the fills would otherwise
    // cover it.
    art.Fill(Shape::RoundedRect({6, 4, 354, 144}, 56).Subtract(Shape::RoundedRect({6, 4, 354, 144}, 56).Grown(-4)), kOutline);
    return WithShadow(art, {0, 4}, 5, kShadow);
}

Canvas LoadingBackdrop() {
    Canvas art(360, 640);
    art.Fill(Shape::RoundedRect({0, 0, 360, 640}, 0),
             Paint::Linear({0, 0}, {0, 640}, Gradient{{0.0f, Rgb(0x5A3CC8)}, {1.0f, Rgb(0x2A8AD8)}}));
    for (const ScatterPoint& dot : Scatter(3, 28, 360, 640)) {
        art.Fill(Shape::Ring(dot.at, 8 + 18 * dot.size, 2.5f), Color{1, 1, 1, 0.12f});
    }
    return art;
}

}  // namespace

void HomeArt::Generate(SpriteOutput& out) {
    SpriteInfo sky = HomeSprite("home_sky");
    out.Add(sky, Sky());
    out.Add(HomeSprite("home_ground"), Ground());
    out.Add(HomeSprite("logo"), Logo());
    out.Add(HomeSprite("play_button"), PlayButton());
    out.Add(HomeSprite("loading_bg"), LoadingBackdrop());
}

}  // namespace artgen
