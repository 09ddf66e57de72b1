/*
 * Paints the advert panel's card, countdown ring and promotional pictures, and hands them to a
 * SpriteOutput under fixed sprite names. Each picture is built back to front: PictureFrame lays
 * down the sky, the scene goes over it, FrameRim covers the window's edge, and WithShadow comes
 * last because it works from the finished silhouette. The order matters, since each fill lands on
 * top of what is already there. Card and Ring paint their own shapes without the picture helpers.
 */
#include "tools/artgen/AdvertArt.h"

#include <cmath>

#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/UiArt.h"

namespace artgen {

namespace {

constexpr int kCardSize = 256;
constexpr float kCardRadius = 48;
constexpr int kRingSize = 128;
constexpr int kPictureWidth = 520, kPictureHeight = 390;
constexpr float kPictureRadius = 36;

const Color kShadow{0.0f, 0.0f, 0.1f, 0.4f};

// Wraps the index round the palette, so a loop may count past its end. The index must not be
// negative: the cast would turn it into a huge number and pick an unrelated colour.
Color Bubble(int index) { return BubbleColors()[static_cast<size_t>(index) % BubbleColors().size()].base; }

void Ball(Canvas& art, Vector2 centre, float radius, int colour) { GlossyBall(centre, radius, Bubble(colour)).Paint(art); }

// The picture's frame: a rounded window onto an evening sky, with a soft inner rim.
Canvas PictureFrame(Color top, Color bottom) {
    Canvas art(kPictureWidth, kPictureHeight);
    const float w = kPictureWidth, h = kPictureHeight;
    Shape window = Shape::RoundedRect({4, 4, w - 4, h - 4}, kPictureRadius);
    art.Fill(window, Paint::Linear({0, 4}, {0, h - 4}, Gradient(top, bottom)));
    // Scatters 18 faint stars without a random source, so each run gives the same picture. The
    // steps of 97 and 53 wrap within the sky's width and upper part: for i = 5, 485 mod 460 gives
    // x = 30 + 25 = 55, 265 mod 175.5 gives y = 20 + 89.5 = 109.5, and the radius is 5 + 2 * 2 =
    // 9.
    for (int i = 0; i < 18; ++i) {
        const float x = 30.0f + std::fmod(97.0f * static_cast<float>(i), w - 60.0f);
        const float y = 20.0f + std::fmod(53.0f * static_cast<float>(i), h * 0.45f);
        art.Fill(Shape::Star({x, y}, 5.0f + static_cast<float>(i % 3) * 2.0f, 1.6f, 4), Color{1, 1, 1, 0.35f});
    }
    return art;
}

// Kept apart from PictureFrame because it has to go on after the scene, which would otherwise
// paint over the rim. Its window must match the one there.
void FrameRim(Canvas& art) {
    const float w = kPictureWidth, h = kPictureHeight;
    Shape window = Shape::RoundedRect({4, 4, w - 4, h - 4}, kPictureRadius);
    // Taking the shrunken window away from the full one leaves a band: 5 px of gold, whose outer
    // 1.5 px the next fill turns brown.
    art.Fill(window.Subtract(window.Grown(-5)), Rgb(0xFFD86A));
    art.Fill(window.Subtract(window.Grown(-1.5f)), Rgb(0x6A3A00));
}

// A rolling hill along the bottom of a picture.
void Hill(Canvas& art, float y, Color light, Color dark) {
    const float w = kPictureWidth, h = kPictureHeight;
    std::vector<Vector2> points;
    // 27 points, 20 px apart, trace the ridge from edge to edge, at most 14 px above or below y.
    for (int i = 0; i <= 26; ++i) {
        const float x = w * static_cast<float>(i) / 26.0f;
        points.push_back({x, y + 14.0f * std::sin(x / 60.0f)});
    }
    // The two bottom corners close the ridge into a solid area, right corner first so that the
    // outline does not cross itself.
    points.push_back({w, h});
    points.push_back({0, h});
    // Cuts the hill to the picture's window; its square bottom corners would otherwise stick out
    // past the rounded ones.
    Shape hill = Shape::Polygon(points).Intersect(Shape::RoundedRect({4, 4, w - 4, h - 4}, kPictureRadius));
    art.Fill(hill, Paint::Linear({0, y - 14}, {0, h}, Gradient(light, dark)));
}

}  // namespace

Canvas AdvertArt::Card() {
    Canvas art(kCardSize, kCardSize);
    const float s = kCardSize;
    // A gold-rimmed night-blue card: set apart from the game's cream panels, so an
    // advert never passes for part of the game's own screens.
    Shape frame = Shape::RoundedRect({4, 4, s - 4, s - 8}, kCardRadius);
    // The frame stops 8 px above the canvas bottom but 4 px from the other edges, which leaves
    // room for the shadow that is moved 4 px down.
    art.Fill(frame, Paint::Linear({0, 4}, {0, s - 8}, Gradient(Rgb(0xFFE28A), Rgb(0xD08A10))));
    art.Fill(frame.Subtract(frame.Grown(-2.5f)), Rgb(0x5A3000));
    // The face lies 10 px inside the frame on every side and its corner radius is 10 smaller, 38
    // against 48, so the gold rim keeps an even width round the corners.
    Shape face = Shape::RoundedRect({14, 14, s - 14, s - 18}, kCardRadius - 10);
    art.Fill(face, Paint::Linear({0, 14}, {0, s - 18}, Gradient{{0.0f, Rgb(0x3A2A8A)}, {1.0f, Rgb(0x161040)}}));
    art.Fill(face.Subtract(face.Grown(-2)), Color{0.05f, 0.0f, 0.2f, 0.7f});
    art.Fill(Shape::RoundedRect({kCardRadius, 7, s - kCardRadius, 10}, 1.5f), Color{1, 1, 1, 0.55f});
    return WithShadow(art, {0, 4}, 6, kShadow);
}

// Both versions use the same centre, radius and thickness, so the gold ring lies exactly over the
// pale track when the two sprites are stacked. Change these numbers in both fills together.
Canvas AdvertArt::Ring(bool back) {
    Canvas art(kRingSize, kRingSize);
    const Vector2 c{64, 64};
    if (back) {
        art.Fill(Shape::Circle(c, 58), Color{0.05f, 0.03f, 0.18f, 0.9f});
        art.Fill(Shape::Ring(c, 50, 10), Color{1, 1, 1, 0.16f});
        return art;
    }
    art.Fill(Shape::Ring(c, 50, 10), Paint::Linear({c.x, c.y - 55}, {c.x, c.y + 55}, Gradient(Rgb(0xFFF0A0), Rgb(0xF0A010))));
    return art;
}

Canvas AdvertArt::Chapters() {
    Canvas art = PictureFrame(Rgb(0x3A5AD8), Rgb(0x9A7AF0));
    Hill(art, 280, Rgb(0x6AD86A), Rgb(0x2A8A3A));
    // The map's path winds up the hill to a flag: the chapters still to come.
    const std::vector<Vector2> path{{60, 350}, {150, 300}, {250, 318}, {330, 250}, {400, 190}, {450, 120}};
    art.Fill(Shape::Polyline(path, 16), Color{1.0f, 0.95f, 0.8f, 0.9f});
    for (size_t i = 0; i < path.size(); ++i) {
        // The last path point gets radius 0 and so no ball, because the flag stands there. With
        // six points, balls 0 to 4 are drawn and point 5 is left free.
        const float r = i + 1 == path.size() ? 0 : 19;
        if (r > 0) Ball(art, path[i], r, static_cast<int>(i));
    }
    const Vector2 flag = path.back();
    // The pole runs from 30 px below the path's end to 60 px above it, here from y = 150 to y =
    // 60; the pennant hangs from its top.
    art.Fill(Shape::Segment({flag.x, flag.y + 30}, {flag.x, flag.y - 60}, 6), Rgb(0x5A3A20));
    art.Fill(Shape::Polygon({{flag.x + 3, flag.y - 60}, {flag.x + 60, flag.y - 44}, {flag.x + 3, flag.y - 28}}),
             Paint::Linear({flag.x, flag.y - 60}, {flag.x + 60, flag.y - 28}, Gradient(Rgb(0xFF6A7A), Rgb(0xC8203A))));
    art.Fill(Shape::Star({flag.x - 90, flag.y - 50}, 30, 13, 5), Rgb(0xFFD21E));
    FrameRim(art);
    return WithShadow(art, {0, 3}, 5, kShadow);
}

Canvas AdvertArt::Bounce() {
    Canvas art = PictureFrame(Rgb(0x1A2A6A), Rgb(0x3A6AC8));
    const float w = kPictureWidth;
    // A row of bubbles hangs from the top; a shot bounces off the right wall round the
    // blue blocker into the gap.
    art.Fill(Shape::RoundedRect({w - 40, 4, w - 4, kPictureHeight - 4.0f}, 8), Rgb(0x8A6CF0));
    for (int i = 0; i < 8; ++i) Ball(art, {50.0f + 56.0f * static_cast<float>(i), 50}, 27, i == 5 ? 3 : (i % 3) + 1);
    // Shifted by 28, half the 56 px spacing, and 48 px lower, so these balls nest between those of
    // the row above.
    for (int i = 0; i < 6; ++i) Ball(art, {78.0f + 56.0f * static_cast<float>(i), 98}, 27, i == 4 ? 0 : (i % 2) + 4);
    const std::vector<Vector2> shot{{200, 350}, {462, 190}, {330, 62}};
    for (size_t leg = 0; leg + 1 < shot.size(); ++leg) {
        // Runs from 1 to 8 of 9 parts, leaving out both ends of each leg, so no dot lands on the
        // bounce point or under the ball's centre. On the first leg d = 3 gives t = 1/3 and a dot
        // near (287, 297).
        for (int d = 1; d < 9; ++d) {
            const float t = static_cast<float>(d) / 9.0f;
            const Vector2 p{shot[leg].x + (shot[leg + 1].x - shot[leg].x) * t,
                            shot[leg].y + (shot[leg + 1].y - shot[leg].y) * t};
            art.Fill(Shape::Circle(p, 6), Color{1, 1, 1, 0.85f});
        }
    }
    Ball(art, {200, 350}, 27, 3);
    FrameRim(art);
    return WithShadow(art, {0, 3}, 5, kShadow);
}

Canvas AdvertArt::Booster() {
    Canvas art = PictureFrame(Rgb(0x5A2A9A), Rgb(0xD06AC8));
    Hill(art, 320, Rgb(0x8AD86A), Rgb(0x3A8A3A));
    // The booster bar, full, and the rainbow ball it hands over.
    Shape bar = Shape::RoundedRect({80, 60, 130, 330}, 24);
    art.Fill(bar.Grown(5), Rgb(0x24105E));
    art.Fill(bar, Paint::Linear({0, 60}, {0, 330}, Gradient{{0.0f, Rgb(0xFFF07A)}, {0.5f, Rgb(0xFF9A2A)}, {1.0f, Rgb(0xE83A6A)}}));
    art.Fill(Shape::RoundedRect({90, 70, 102, 300}, 6), Color{1, 1, 1, 0.45f});
    const Vector2 c{320, 190};
    // Twelve rays, 30 degrees apart, start at the centre; the ball painted later hides their inner
    // part and leaves only the tips showing.
    for (int i = 0; i < 12; ++i) {
        art.Fill(Shape::Segment(c, OnCircle(c, 150, 30.0f * static_cast<float>(i)), 10), Color{1, 1, 0.8f, 0.25f});
    }
    const Shape ball = Shape::Circle(c, 92);
    art.Fill(ball.Grown(4), Color{0.1f, 0.05f, 0.3f, 0.8f});
    for (int i = 0; i < 7; ++i) {
        const float from = -90.0f + 360.0f / 7.0f * static_cast<float>(i);
        // Each wedge spans a seventh of the circle, about 51.4 degrees, plus one degree that runs
        // under the next wedge, so no dark seam shows between neighbours. The first starts at -90,
        // straight up.
        const float to = from + 360.0f / 7.0f + 1.0f;
        std::vector<Vector2> wedge{c};
        // The arc is drawn as straight pieces at radius 96, beyond the ball's 92, so that cutting
        // it with the ball leaves a true round edge and not a many-sided one.
        for (int k = 0; k <= 6; ++k) wedge.push_back(OnCircle(c, 96, from + (to - from) * static_cast<float>(k) / 6.0f));
        art.Fill(Shape::Polygon(wedge).Intersect(ball), Bubble(i));
    }
    GlossyBall gloss(c, 92, Color{1, 1, 1, 1});
    // Adds only the shine; a full Paint would cover the coloured wedges with a white ball.
    gloss.PaintHighlights(art);
    FrameRim(art);
    return WithShadow(art, {0, 3}, 5, kShadow);
}

Canvas AdvertArt::Stars() {
    Canvas art = PictureFrame(Rgb(0x2A1A6A), Rgb(0x6A3AB8));
    // Three stars on a ribbon and the crown above them.
    const Canvas star = UiArt::Star(true);
    art.Fill(Shape::RoundedRect({60, 250, 460, 320}, 20), Paint::Linear({0, 250}, {0, 320}, Gradient(Rgb(0xFF6A7A), Rgb(0xB8203A))));
    // One star canvas is placed three times, 126 px apart, with the middle one 30 px higher, as y
    // grows downwards.
    art.Draw(star, 70, 170);
    art.Draw(star, 196, 140);
    art.Draw(star, 322, 170);
    const float cx = 260, base = 120;
    Shape crown = Shape::Polygon({{cx - 80, base}, {cx - 90, base - 70}, {cx - 45, base - 35}, {cx, base - 90},
                                  {cx + 45, base - 35}, {cx + 90, base - 70}, {cx + 80, base}});
    art.Fill(crown.Grown(4), Rgb(0x8A4200));
    art.Fill(crown, Paint::Linear({cx, base - 90}, {cx, base}, Gradient(Rgb(0xFFF2A0), Rgb(0xF0A000))));
    // Three jewels at x = 215, 260 and 305, in palette colours 0, 1 and 2; the + 1 keeps the index
    // from going negative.
    for (int i = -1; i <= 1; ++i) Ball(art, {cx + 45.0f * static_cast<float>(i), base - 20}, 10, i + 1);
    FrameRim(art);
    return WithShadow(art, {0, 3}, 5, kShadow);
}

void AdvertArt::Generate(SpriteOutput& out) {
    SpriteInfo card = UiArt::Sprite("advert_card");
    // The stretch border must hold the whole rounded corner. The inset is 48 + 16 = 64, and the
    // curve ends 56 px in at the bottom, its deepest side, so only straight edges are stretched.
    const int inset = static_cast<int>(kCardRadius) + 16;
    card.border = SpriteInfo::Border{inset, inset, inset, inset};
    out.Add(card, Card());
    out.Add(UiArt::Sprite("advert_ring"), Ring(false));
    out.Add(UiArt::Sprite("advert_ring_back"), Ring(true));
    out.Add(UiArt::Sprite("advert_chapters"), Chapters());
    out.Add(UiArt::Sprite("advert_bounce"), Bounce());
    out.Add(UiArt::Sprite("advert_booster"), Booster());
    out.Add(UiArt::Sprite("advert_stars"), Stars());
}

}  // namespace artgen
