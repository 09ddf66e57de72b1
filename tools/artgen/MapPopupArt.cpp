#include "tools/artgen/MapPopupArt.h"

#include "tools/artgen/UiArt.h"

namespace artgen {
namespace {

const Color kShadow{0.0f, 0.0f, 0.1f, 0.35f};
const Color kOutline = Rgb(0x24105E);

SpriteInfo PopupSprite(const char* name, int sliceInset = 0) {
    SpriteInfo info;
    info.name = name;
    info.folder = "MapPopup";
    info.pixelsPerUnit = kUiPixelsPerUnit;
    if (sliceInset > 0) info.border = SpriteInfo::Border{sliceInset, sliceInset, sliceInset, sliceInset};
    return info;
}

// A glossy round button face in two tones, with the outline of every interface piece.
void RoundFace(Canvas& art, Vector2 c, float r, Color light, Color dark) {
    art.Fill(Shape::Circle({c.x, c.y + 5}, r), Darken(dark, 0.35f));
    art.Fill(Shape::Circle(c, r), Paint::Linear({0, c.y - r}, {0, c.y + r}, Gradient(light, dark)));
    art.Fill(Shape::Ring(c, r - 1.5f, 3), kOutline);
    art.Fill(Shape::Ellipse({c.x, c.y - r * 0.45f}, {r * 0.6f, r * 0.3f}), Color{1, 1, 1, 0.35f});
}

Canvas Ribbon() {
    Canvas art(460, 130);
    // Two folded tails behind a wide band.
    for (bool left : {true, false}) {
        const float x0 = left ? 8 : 452;
        const float x1 = left ? 90 : 370;
        Shape tail = Shape::Polygon({{x0, 40}, {x1, 40}, {x1, 112}, {x0, 112}, {left ? x0 + 26 : x0 - 26, 76}});
        art.Fill(tail, Rgb(0xB8285A));
        art.Fill(tail.Subtract(tail.Grown(-3)), kOutline);
    }
    Shape band = Shape::RoundedRect({50, 14, 410, 100}, 18);
    art.Fill(band, Paint::Linear({0, 14}, {0, 100}, Gradient(Rgb(0xFF7AA8), Rgb(0xE0306A))));
    art.Fill(band.Subtract(band.Grown(-3.5f)), kOutline);
    art.Fill(Shape::RoundedRect({70, 22, 390, 40}, 8), Color{1, 1, 1, 0.3f});
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas CloseButton() {
    Canvas art(96, 96);
    RoundFace(art, {48, 45}, 40, Rgb(0xFF8A7A), Rgb(0xD8283A));
    Shape cross = Shape::Segment({32, 29}, {64, 61}, 11).Union(Shape::Segment({64, 29}, {32, 61}, 11));
    art.Fill(cross.Grown(2.5f), Color{0.45f, 0.05f, 0.1f, 0.8f});
    art.Fill(cross, Color{1, 1, 1, 1});
    return WithShadow(art, {0, 2}, 3, kShadow);
}

Canvas ProgressBack() {
    Canvas art(120, 54);
    Shape bar = Shape::RoundedRect({3, 3, 117, 51}, 24);
    art.Fill(bar, Rgb(0x4A2E8A));
    art.Fill(Shape::RoundedRect({7, 7, 113, 47}, 20), Paint::Linear({0, 7}, {0, 47}, Gradient(Rgb(0x2A1660), Rgb(0x3E2680))));
    art.Fill(bar.Subtract(bar.Grown(-2.5f)), kOutline);
    return art;
}

Canvas ProgressFill() {
    Canvas art(60, 40);
    Shape bar = Shape::RoundedRect({1, 1, 59, 39}, 18);
    art.Fill(bar, Paint::Linear({0, 1}, {0, 39}, Gradient{{0.0f, Rgb(0xFFF27A)}, {0.5f, Rgb(0xFFC21E)}, {1.0f, Rgb(0xF08A00)}}));
    art.Fill(Shape::RoundedRect({8, 5, 52, 14}, 5), Color{1, 1, 1, 0.45f});
    return art;
}

Canvas ProgressMark() {
    Canvas art(80, 80);
    RoundFace(art, {40, 38}, 33, Rgb(0x9AE86A), Rgb(0x2EA030));
    art.Fill(Shape::Star({40, 38}, 20, 9, 5), Color{1, 1, 1, 0.3f});
    return WithShadow(art, {0, 2}, 3, kShadow);
}

Canvas GiftBadge() {
    Canvas art(176, 176);
    const Vector2 c{88, 88};
    Shape burst = Shape::Star(c, 80, 62, 14);
    art.Fill(burst.Grown(3), kOutline);
    art.Fill(burst, Paint::Radial({c.x - 20, c.y - 24}, 90,
                                  Gradient{{0.0f, Rgb(0xFFF4A0)}, {0.55f, Rgb(0xFFB020)}, {1.0f, Rgb(0xE86A00)}}));
    art.Fill(Shape::Circle(c, 54), Paint::Linear({0, c.y - 54}, {0, c.y + 54}, Gradient(Rgb(0xFF6A8A), Rgb(0xC81E50))));
    art.Fill(Shape::Ring(c, 53, 3), kOutline);
    art.Fill(Shape::Ellipse({c.x - 18, c.y - 30}, {22, 9}).Rotated({c.x - 18, c.y - 30}, -20), Color{1, 1, 1, 0.45f});
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas Finger() {
    Canvas art(130, 150);
    // A gloved hand pointing up-left: the index finger, the fist and the cuff.
    Shape finger = Shape::RoundedRect({30, 8, 58, 80}, 14).Rotated({44, 80}, -22);
    Shape fist = Shape::RoundedRect({34, 62, 104, 124}, 24);
    Shape cuff = Shape::RoundedRect({44, 116, 104, 144}, 10);
    Shape hand = finger.Union(fist);
    art.Fill(hand.Grown(4), kOutline);
    art.Fill(hand, Paint::Linear({0, 8}, {0, 124}, Gradient(Rgb(0xFFFFFF), Rgb(0xE0DAF0))));
    for (float y : {78.0f, 94.0f, 110.0f}) art.Fill(Shape::Segment({70, y}, {98, y}, 3), Color{0.45f, 0.4f, 0.6f, 0.6f});
    art.Fill(cuff.Grown(4), kOutline);
    art.Fill(cuff, Paint::Linear({0, 116}, {0, 144}, Gradient(Rgb(0x8A6CF0), Rgb(0x4A2EA8))));
    return WithShadow(art, {2, 3}, 4, kShadow);
}

Canvas Stage() {
    Canvas art(160, 160);
    Shape stage = Shape::RoundedRect({4, 4, 156, 156}, 36);
    art.Fill(stage, Paint::Linear({0, 4}, {0, 156}, Gradient{{0.0f, Rgb(0xBFE6FF)}, {0.62f, Rgb(0xE8F6FF)}, {0.63f, Rgb(0x9AD86A)},
                                                             {1.0f, Rgb(0x5AAA3A)}}));
    art.Fill(stage.Subtract(stage.Grown(-3)), Color{0.3f, 0.2f, 0.55f, 0.7f});
    return art;
}

Canvas Cover() {
    Canvas art(560, 340);
    // A cluster of bubbles resting on a hill: the level waits to be played.
    art.Fill(Shape::Ellipse({280, 330}, {300, 90}), Paint::Linear({0, 240}, {0, 340}, Gradient(Rgb(0x8AD860), Rgb(0x4A9A30))));
    const struct {
        float x, y, r;
        uint32_t light, dark;
    } balls[] = {{200, 230, 56, 0x8AD0FF, 0x2A70D8}, {320, 224, 60, 0xFF9A9A, 0xD8283A}, {260, 130, 58, 0xFFF08A, 0xE8A800},
                 {380, 120, 44, 0xC8A0FF, 0x7A3AD8}, {140, 140, 42, 0x9AF0A0, 0x2AA040}};
    for (const auto& b : balls) {
        const Vector2 c{b.x, b.y};
        art.Fill(Shape::Circle(c, b.r + 3), kOutline);
        art.Fill(Shape::Circle(c, b.r), Paint::Radial({c.x - b.r * 0.35f, c.y - b.r * 0.4f}, b.r * 1.5f,
                                                      Gradient(Rgb(b.light), Rgb(b.dark))));
        art.Fill(Shape::Ellipse({c.x - b.r * 0.3f, c.y - b.r * 0.45f}, {b.r * 0.35f, b.r * 0.18f}), Color{1, 1, 1, 0.7f});
    }
    return WithShadow(art, {0, 4}, 5, kShadow);
}

Canvas Switch(bool music, bool on) {
    Canvas art(150, 150);
    const Vector2 c{75, 72};
    if (on) {
        RoundFace(art, c, 62, Rgb(0x9AE86A), Rgb(0x2EA030));
    } else {
        RoundFace(art, c, 62, Rgb(0xC8C4D8), Rgb(0x7A7496));
    }
    const Color ink{1, 1, 1, 1};
    if (music) {
        // A pair of quavers.
        art.Fill(Shape::Ellipse({55, 98}, {15, 11}).Rotated({55, 98}, -20), ink);
        art.Fill(Shape::Ellipse({97, 90}, {15, 11}).Rotated({97, 90}, -20), ink);
        art.Fill(Shape::Segment({67, 96}, {67, 42}, 7), ink);
        art.Fill(Shape::Segment({109, 88}, {109, 34}, 7), ink);
        art.Fill(Shape::Polygon({{64, 38}, {112, 28}, {112, 44}, {64, 54}}), ink);
    } else {
        // A loudspeaker with its waves.
        art.Fill(Shape::Polygon({{40, 58}, {58, 58}, {82, 38}, {82, 106}, {58, 86}, {40, 86}}), ink);
        art.Fill(Shape::Ring({80, 72}, 22, 6).Intersect(Shape::RoundedRect({90, 40, 130, 104}, 0)), ink);
        art.Fill(Shape::Ring({80, 72}, 36, 6).Intersect(Shape::RoundedRect({100, 24, 140, 120}, 0)), ink);
    }
    if (!on) {
        art.Fill(Shape::Segment({38, 36}, {112, 110}, 12).Grown(2), Rgb(0x7A0A1E));
        art.Fill(Shape::Segment({38, 36}, {112, 110}, 12), Rgb(0xF0283C));
    }
    return WithShadow(art, {0, 3}, 4, kShadow);
}

Canvas SmallRound(char kind) {
    Canvas art(96, 96);
    const Vector2 c{48, 45};
    const Color ink{1, 1, 1, 1};
    if (kind == '+') {
        RoundFace(art, c, 38, Rgb(0x9AE86A), Rgb(0x2EA030));
        art.Fill(Shape::Segment({30, 45}, {66, 45}, 12).Union(Shape::Segment({48, 27}, {48, 63}, 12)), ink);
    } else if (kind == 'g') {
        RoundFace(art, c, 40, Rgb(0xB8A0FF), Rgb(0x5A3AC8));
        Shape gear = Shape::Star(c, 28, 21, 8).Grown(-2).Grown(2).Subtract(Shape::Circle(c, 9));
        art.Fill(gear, ink);
    } else if (kind == 'v') {
        RoundFace(art, c, 40, Rgb(0xFFB06A), Rgb(0xE05A1E));
        art.Fill(Shape::RoundedRect({22, 30, 60, 62}, 6), ink);
        art.Fill(Shape::Polygon({{60, 40}, {76, 30}, {76, 62}, {60, 52}}), ink);
    } else {
        RoundFace(art, c, 40, Rgb(0x8AD0FF), Rgb(0x2A70D8));
        art.Fill(Shape::Polygon({{48, 20}, {70, 46}, {56, 46}, {56, 70}, {40, 70}, {40, 46}, {26, 46}}), ink);
    }
    return WithShadow(art, {0, 2}, 3, kShadow);
}

Canvas CounterBack() {
    Canvas art(120, 76);
    Shape pill = Shape::RoundedRect({3, 3, 117, 73}, 34);
    art.Fill(pill, Color{0.1f, 0.05f, 0.3f, 0.7f});
    art.Fill(pill.Subtract(pill.Grown(-3)), Color{1, 1, 1, 0.5f});
    return art;
}

}  // namespace

void MapPopupArt::Generate(SpriteOutput& out) {
    // The candy button in the popups' other colours: video offers, the store, leaving.
    const struct {
        const char* name;
        UiArt::ButtonColours colours;
    } buttons[] = {
        {"button_blue", {Rgb(0x8AD8FF), Rgb(0x2A8AE0), Rgb(0x6AC0F0), Rgb(0x1E70C0), Rgb(0x1A5AA8), Rgb(0x0E3A70)}},
        {"button_orange", {Rgb(0xFFD27A), Rgb(0xF0901E), Rgb(0xF0BA5A), Rgb(0xD87A10), Rgb(0xB85A0A), Rgb(0x703400)}},
        {"button_red", {Rgb(0xFF9A8A), Rgb(0xE0384A), Rgb(0xF07A6A), Rgb(0xC02838), Rgb(0x9A1A2A), Rgb(0x600A18)}},
    };
    for (const auto& b : buttons) out.Add(PopupSprite(b.name, 38), UiArt::Button(false, b.colours));

    out.Add(PopupSprite("ribbon"), Ribbon());
    out.Add(PopupSprite("close_button"), CloseButton());
    out.Add(PopupSprite("progress_back", 26), ProgressBack());
    out.Add(PopupSprite("progress_fill", 19), ProgressFill());
    out.Add(PopupSprite("progress_mark"), ProgressMark());
    out.Add(PopupSprite("gift_badge"), GiftBadge());
    out.Add(PopupSprite("finger"), Finger());
    out.Add(PopupSprite("stage", 40), Stage());
    out.Add(PopupSprite("cover"), Cover());
    out.Add(PopupSprite("icon_sound_on"), Switch(false, true));
    out.Add(PopupSprite("icon_sound_off"), Switch(false, false));
    out.Add(PopupSprite("icon_music_on"), Switch(true, true));
    out.Add(PopupSprite("icon_music_off"), Switch(true, false));
    out.Add(PopupSprite("plus_button"), SmallRound('+'));
    out.Add(PopupSprite("gear_button"), SmallRound('g'));
    out.Add(PopupSprite("icon_video"), SmallRound('v'));
    out.Add(PopupSprite("icon_update"), SmallRound('u'));
    out.Add(PopupSprite("counter_back", 34), CounterBack());
}

}  // namespace artgen
