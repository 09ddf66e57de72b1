/*
 * Paints a set of bubble sprites on cell-sized canvases. The pictures share one sequence: the
 * ball's body goes down first, symbols are painted over it, then the rim and highlights go on top
 * so that the symbols seem to lie under the gloss, and the drop shadow is added to the finished
 * picture. Generate also makes a single-colour change bubble for each palette entry, which shares
 * its arrows and finish with the four-colour one.
 */
#include "tools/artgen/MagicBubbleArt.h"

#include <string>

#include <cmath>
#include <tuple>
#include <vector>

#include "tools/artgen/GlossyBall.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Scatter.h"

namespace artgen {

namespace {

const Color kShadow{0.05f, 0.05f, 0.15f, 0.35f};

// The index wraps round, so callers may count past the end of the palette, which must hold at
// least one colour.
Color PaletteColour(size_t i) { return BubbleColors()[i % BubbleColors().size()].base; }

// A circular arrow around c, running clockwise from `fromDeg` to `toDeg`.
Shape CurvedArrow(Vector2 c, float r, float fromDeg, float toDeg, float width) {
    // Thirteen points give twelve short segments. The arrowhead's base lies 2 degrees before
    // toDeg, so it overlaps the shaft without a gap, and its tip lies 16 degrees beyond. For a
    // width of 7 the base corners stand 8.4 to either side of the arc.
    std::vector<Vector2> arc;
    for (int i = 0; i <= 12; ++i) arc.push_back(OnCircle(c, r, fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / 12.0f));
    Vector2 tip = OnCircle(c, r, toDeg + 16.0f);
    Vector2 outer = OnCircle(c, r + width * 1.2f, toDeg - 2.0f), inner = OnCircle(c, r - width * 1.2f, toDeg - 2.0f);
    return Shape::Polyline(arc, width).Union(Shape::Polygon({outer, tip, inner}));
}

}  // namespace

Canvas MagicBubbleArt::Artist() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0xF6EEE0));
    ball.Look().shadow = Rgb(0x8A7A9A);
    ball.PaintBody(art);
    // A wooden palette with blobs of paint and a thumb hole.
    Vector2 p{c.x - 2, c.y + 4};
    Shape palette = Shape::Ellipse(p, {40, 31}).Subtract(Shape::Circle({p.x + 20, p.y + 14}, 7)).Subtract(Shape::Circle({p.x + 44, p.y + 16}, 16));
    art.Fill(palette.Grown(2.5f), Rgb(0x5A3010));
    art.Fill(palette, Paint::Linear({0, p.y - 30}, {0, p.y + 30}, Gradient(Rgb(0xE8B878), Rgb(0xB87A3A))));
    const Vector2 blobs[] = {{p.x - 24, p.y - 4}, {p.x - 12, p.y - 18}, {p.x + 6, p.y - 20}, {p.x + 22, p.y - 10}, {p.x - 18, p.y + 14}};
    // Steps of two take palette entries 0, 2, 4, 6 and 8, wrapped when there are fewer colours.
    for (size_t i = 0; i < 5; ++i) {
        GlossyBall blob(blobs[i], 6.5f, PaletteColour(i * 2));
        blob.Look().specular = 0.7f;
        blob.Paint(art);
    }
    // Brush across the palette.
    Vector2 a{c.x + 30, c.y - 34}, b{c.x - 2, c.y + 8};
    // One dark segment from a to b, grown by 1.5, backs the brush; handle, metal collar and
    // bristles are then laid along it. The 36 degree turn of the bristles follows the brush's
    // lean, atan(32 / 42) or about 37 degrees.
    art.Fill(Shape::Segment(a, b, 6).Grown(1.5f), Rgb(0x3A1A08));
    art.Fill(Shape::Segment(a, {a.x - 20, a.y + 27}, 6), Rgb(0xD04A2A));
    art.Fill(Shape::Segment({a.x - 20, a.y + 27}, {a.x - 24, a.y + 32}, 7), Rgb(0xC8C8D0));
    art.Fill(Shape::Ellipse({b.x + 2, b.y - 3}, {5, 8}).Rotated({b.x + 2, b.y - 3}, 36), PaletteColour(4));
    ball.PaintRim(art, 0.4f);
    ball.PaintHighlights(art, 0.8f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

namespace {

// Two white arrows chasing each other round the middle, the rim and the gloss.
Canvas FinishChangeBubble(Canvas& art, const GlossyBall& ball) {
    // The arrows are painted onto the caller's canvas around kCellCentre, so the ball must be
    // centred there too. With its head an arrow covers 126 degrees: the first runs from -150 to
    // -24, the second from 30 to 156, which leaves 54 degrees between a tip and the next tail.
    const Vector2 c = kCellCentre;
    for (float start : {-150.0f, 30.0f}) {
        Shape arrow = CurvedArrow(c, 24, start, start + 110.0f, 7);
        art.Fill(arrow.Grown(2.5f), Color{0.1f, 0.1f, 0.25f, 0.8f});
        art.Fill(arrow, Color::White());
    }
    ball.PaintRim(art, 0.5f);
    ball.PaintHighlights(art, 0.9f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

}  // namespace

Canvas MagicBubbleArt::ChangeBubble() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    // The white base doesn't show in the body, because the fill below passes the shader a palette
    // colour for the point being shaded.
    GlossyBall ball(c, r, Color::White());
    auto shader = ball.Shader();
    // Four quarters in four colours: it keeps changing between them.
    art.Fill(ball.Disc(), Paint::Custom([shader, c](Vector2 q) {
                 // atan2 gives -180 to 180 degrees, and adding 225 makes that 45 to 405, so the
                 // index can't be negative. Straight right, 0 degrees, gives 225 / 90 = 2.5 and
                 // quarter 2; straight left gives quarter 0 from either end of the range, as the
                 // modulo turns 4 into 0.
                 float deg = std::atan2(q.y - c.y, q.x - c.x) * engine::math::kRad2Deg + 225.0f;
                 int quarter = static_cast<int>(std::floor(deg / 90.0f)) % 4;
                 return shader.Shade(q, PaletteColour(static_cast<size_t>(quarter)));
             }));
    // The quarters meet on the diagonals, so lines at 45, 135, 225 and 315 degrees cover their
    // seams.
    for (int i = 0; i < 4; ++i) art.Fill(Shape::Segment(c, OnCircle(c, r, 45.0f + 90.0f * static_cast<float>(i)), 2.5f), Color{1, 1, 1, 0.7f});
    return FinishChangeBubble(art, ball);
}

Canvas MagicBubbleArt::ChangeBubbleIn(const BubbleColorArt& colour) {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, colour.base);
    ball.PaintBody(art);
    return FinishChangeBubble(art, ball);
}

Canvas MagicBubbleArt::CreateBubble() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0x7AE0B8));
    ball.Look().shadow = Rgb(0x0A5A4A);
    ball.PaintBody(art);
    // Little new bubbles budding from it.
    for (auto [deg, dist, rr, i] : {std::tuple{-140.0f, 34.0f, 11.0f, 0}, std::tuple{-30.0f, 36.0f, 9.0f, 2}, std::tuple{100.0f, 36.0f, 10.0f, 4}}) {
        // Distance plus radius puts the outer edges of the buds 45 or 46 from the centre, whatever
        // their size.
        Vector2 at = OnCircle(c, dist, deg);
        art.Fill(Shape::Circle(at, rr + 1.5f), Color{0.0f, 0.25f, 0.2f, 0.6f});
        GlossyBall(at, rr, PaletteColour(static_cast<size_t>(i))).Paint(art);
    }
    Shape plus = Shape::RoundedRect({c.x - 22, c.y - 7, c.x + 22, c.y + 7}, 4).Union(Shape::RoundedRect({c.x - 7, c.y - 22, c.x + 7, c.y + 22}, 4));
    PaintIcon(art, plus, Color::White(), Rgb(0xD8F4EC), Rgb(0x0A5A4A));
    ball.PaintRim(art, 0.5f);
    ball.PaintHighlights(art, 0.9f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas MagicBubbleArt::Random() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0x3A2A8A));
    ball.Look().shadow = Rgb(0x0A0628);
    ball.PaintBody(art);
    // Confetti of every colour: it could become any of them.
    size_t i = 0;
    for (const ScatterPoint& p : Scatter(81, 14, 2 * r, 2 * r)) {
        Vector2 at{c.x - r + p.at.x, c.y - r + p.at.y};
        // Scatter fills the square around the ball, so points in its corners or too near the rim
        // are dropped. A star of size 1 reaches 6 from its centre and still fits in the margin of
        // 8. The colour index advances just for painted stars, so dropped points don't skip a
        // colour.
        if ((at - c).Length() > r - 8) continue;
        art.Fill(Shape::Star(at, 3.0f + 3.0f * p.size, 1.3f, 4, 45.0f * p.shade), Lighten(PaletteColour(i++), 0.25f));
    }
    PaintLabel(art, "?", {c.x, c.y + 2}, 54, Color::White(), Rgb(0x1A0A48));
    ball.PaintRim(art, 0.6f);
    ball.PaintHighlights(art, 0.8f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas MagicBubbleArt::StepBubble() {
    Canvas art(kCellSize, kCellSize);
    const Vector2 c = kCellCentre;
    const float r = kBallRadius;
    GlossyBall ball(c, r, Rgb(0xF4FAFF));
    ball.Look().shadow = Rgb(0x6A8AB0);
    ball.PaintBody(art);
    // Footprints: moves to walk with.
    for (auto [dx, dy, deg] : {std::tuple{-14.0f, 34.0f, -12.0f}, std::tuple{12.0f, 26.0f, 12.0f}}) {
        Vector2 at{c.x + dx, c.y + dy};
        art.Fill(Shape::Ellipse(at, {5, 8}).Rotated(at, deg), Color{0.3f, 0.55f, 0.3f, 0.6f});
        // Three toes, 4 apart. They sit 11 above the centre of a sole whose half height is 8, so
        // the two translucent fills don't overlap and darken.
        for (int t = 0; t < 3; ++t) art.Fill(Shape::Circle({at.x - 4 + 4.0f * static_cast<float>(t), at.y - 11}, 1.8f), Color{0.3f, 0.55f, 0.3f, 0.6f});
    }
    PaintLabel(art, "+3", {c.x, c.y - 6}, 40, Rgb(0x5AD040), Rgb(0x0E4A14));
    ball.PaintRim(art, 0.35f);
    ball.PaintHighlights(art, 0.7f);
    return WithShadow(art, {0, 3}, 4, kShadow);
}

void MagicBubbleArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("bubble_artist", "Bubbles"), Artist());
    out.Add(CellSprite("bubble_change_bubble2", "Bubbles"), ChangeBubble());
    for (const BubbleColorArt& colour : BubbleColors()) {
        // The colour's name ends up in the sprite's name, so renaming a palette entry renames its
        // sprite. The temporary string lives until the whole statement ends, which keeps c_str()
        // valid during the calls.
        out.Add(CellSprite((std::string("bubble_change_bubble2_") + colour.name).c_str(), "Bubbles"), ChangeBubbleIn(colour));
    }
    out.Add(CellSprite("bubble_create_bubble", "Bubbles"), CreateBubble());
    out.Add(CellSprite("bubble_random", "Bubbles"), Random());
    out.Add(CellSprite("bubble_step_bubble", "Bubbles"), StepBubble());
}

}  // namespace artgen
