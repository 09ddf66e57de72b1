#include "tools/artgen/TutorialArt.h"

#include "tools/artgen/BoosterArt.h"
#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/LauncherArt.h"
#include "tools/artgen/Palette.h"

namespace artgen {

namespace {

constexpr int kPictureWidth = 460, kPictureHeight = 360;
constexpr int kFingerWidth = 120, kFingerHeight = 150;
const Color kShadow{0.0f, 0.0f, 0.1f, 0.35f};
const Color kArrow = Rgb(0xFF8A1E);
const Color kArrowRim = Rgb(0x8A3A00);

// A soft stage the pictures stand on, so the page's own colour does not show through.
Canvas Stage() {
    Canvas art(kPictureWidth, kPictureHeight);
    Shape stage = Shape::RoundedRect({6, 6, kPictureWidth - 6.0f, kPictureHeight - 6.0f}, 34);
    art.Fill(stage, Paint::Linear({0, 0}, {0, kPictureHeight}, Gradient(Rgb(0xBFE6FF), Rgb(0xF6E2B8))));
    art.Fill(stage.Subtract(stage.Grown(-3)), Color{0.35f, 0.25f, 0.6f, 0.5f});
    return art;
}

void Put(Canvas& art, const Canvas& piece, Vector2 centre) {
    art.Draw(piece, static_cast<int>(centre.x - piece.Width() * 0.5f), static_cast<int>(centre.y - piece.Height() * 0.5f));
}

// A curved arrow from a to b bulging to the side of `bend`, with a head at b.
void CurvedArrow(Canvas& art, Vector2 a, Vector2 b, Vector2 bend) {
    std::vector<Vector2> points;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float u = 1 - t;
        points.push_back(a * (u * u) + bend * (2 * u * t) + b * (t * t));
    }
    art.Fill(Shape::Polyline(points, 15), kArrowRim);
    art.Fill(Shape::Polyline(points, 9), kArrow);
    Vector2 dir = (b - points[14]).Normalized();
    Vector2 side{-dir.y, dir.x};
    Shape head = Shape::Polygon({b + dir * 16, b - dir * 10 + side * 16, b - dir * 10 - side * 16});
    art.Fill(head.Grown(3), kArrowRim);
    art.Fill(head, kArrow);
}

Canvas Bubble(int colour) {
    const BubbleColorArt& c = BubbleColors()[static_cast<size_t>(colour)];
    return BubbleArt::ColorBubble(c.base, c.shadow);
}

Canvas SwapPicture(bool withFinger) {
    Canvas art = Stage();
    Put(art, LauncherArt::Base(), {190, 190});
    Put(art, Bubble(0), {190, 150});
    Put(art, Bubble(2), {310, 250});
    CurvedArrow(art, {250, 120}, {330, 190}, {330, 110});
    CurvedArrow(art, {250, 280}, {150, 230}, {170, 300});
    if (withFinger) {
        Canvas finger = TutorialArt::Finger();
        art.Draw(finger, 330 - static_cast<int>(kFingerWidth * 0.36f), 300 - 0);
        art.Fill(Shape::Ring({330, 302}, 22, 5), Color{1, 1, 1, 0.85f});
    }
    return art;
}

Canvas BoosterPicture(const Canvas& ball) {
    Canvas art = Stage();
    // The charged bar, then the ball it hands over, then the launcher it lands on.
    Shape bar = Shape::RoundedRect({50, 70, 96, 300}, 20);
    art.Fill(bar.Grown(4), Rgb(0x24105E));
    art.Fill(bar, Paint::Linear({0, 70}, {0, 300}, Gradient(Rgb(0xFFE45A), Rgb(0xFF7A1E))));
    art.Fill(Shape::RoundedRect({58, 80, 68, 290}, 4), Color{1, 1, 1, 0.45f});
    Put(art, ball, {200, 150});
    CurvedArrow(art, {250, 110}, {360, 200}, {340, 90});
    Put(art, LauncherArt::Base(), {350, 245});
    art.Fill(Shape::Star({200, 60}, 22, 9, 5), Rgb(0xFFF3A0));
    art.Fill(Shape::Star({130, 250}, 14, 6, 5), Rgb(0xFFF3A0));
    return art;
}

SpriteInfo TutorialPicture(const char* name) {
    SpriteInfo info;
    info.name = name;
    info.pixelsPerUnit = kUiPixelsPerUnit;
    return info;
}

SpriteInfo FingerSprite() {
    SpriteInfo info = TutorialPicture("tutorial_finger");
    info.folder = "UI";
    // The fingertip is the pivot: the finger is placed by the point it shows.
    info.pivotX = 0.36f;
    info.pivotY = 1.0f;
    return info;
}

}  // namespace

Canvas TutorialArt::Finger() {
    Canvas art(kFingerWidth, kFingerHeight);
    // The white glove of the game's hints, upright: its fingertip is the sprite's pivot
    // (top, a third in), so the finger is placed by the point it shows.
    const float tipX = kFingerWidth * 0.36f;
    Shape finger = Shape::RoundedRect({tipX - 14, 6, tipX + 14, 84}, 14);
    Shape fist = Shape::RoundedRect({tipX - 22, 58, tipX + 58, 124}, 26);
    Shape thumb = Shape::RoundedRect({tipX - 36, 70, tipX - 4, 100}, 14).Rotated({tipX - 20, 85}, -30);
    Shape hand = finger.Union(fist).Union(thumb);
    Shape cuff = Shape::RoundedRect({tipX - 16, 118, tipX + 54, 144}, 8);
    art.Fill(hand.Union(cuff).Grown(4), Rgb(0x24105E));
    art.Fill(hand, Paint::Linear({0, 6}, {0, 124}, Gradient(Rgb(0xFFFFFF), Rgb(0xD8D4F0))));
    // The folded fingers, drawn as two soft creases across the fist.
    art.Fill(Shape::Segment({tipX + 18, 74}, {tipX + 18, 96}, 3), Color{0.14f, 0.06f, 0.37f, 0.35f});
    art.Fill(Shape::Segment({tipX + 38, 76}, {tipX + 38, 98}, 3), Color{0.14f, 0.06f, 0.37f, 0.35f});
    art.Fill(cuff, Paint::Linear({0, 118}, {0, 144}, Gradient(Rgb(0x8A6CF0), Rgb(0x4A2EA8))));
    return WithShadow(art, {0, 3}, 4, kShadow);
}

void TutorialArt::Generate(SpriteOutput& sprites, SpriteOutput& tutorials) {
    sprites.Add(FingerSprite(), Finger());

    tutorials.Add(TutorialPicture("tutorial_swap"), SwapPicture(false));
    tutorials.Add(TutorialPicture("tutorial_swap_tap"), SwapPicture(true));
    tutorials.Add(TutorialPicture("tutorial_booster_rainbow"), BoosterPicture(BoosterArt::RainbowBall()));
    tutorials.Add(TutorialPicture("tutorial_booster_lightning"), BoosterPicture(BoosterArt::LightningBall()));
    tutorials.Add(TutorialPicture("tutorial_booster_waterball"), BoosterPicture(BoosterArt::WaterBall()));
}

}  // namespace artgen
