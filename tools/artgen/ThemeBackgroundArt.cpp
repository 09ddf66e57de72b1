/*
 * Turns the board background of five themes into three moods each by painting over a finished
 * picture. Both Background and Generate pass a base canvas to ApplyMood, which picks the mood's
 * painter and changes the canvas in place. Random placement comes from a seed built from theme and
 * mood, so a given pair uses the same seed on either route. The order of layers inside a mood
 * matters, because blurring and darkening affect whatever is already on the canvas.
 */
#include "tools/artgen/ThemeBackgroundArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Scatter.h"

namespace artgen {

namespace {

// The moods are laid out in these pixels, so they must match the size of the canvas from
// BackgroundArt; a larger one would keep an untouched strip.
constexpr float kW = 720, kH = 1280;

Shape WholeCanvas() { return Shape::RoundedRect({0, 0, kW, kH}, 0); }

void Sparkles(Canvas& art, uint32_t seed, int count, Color color) {
    for (const ScatterPoint& p : Scatter(seed, count, kW, kH)) {
        // With p.size from 0 to 1 the star's radius runs from 5 to 17 pixels, and its halo is 1.6
        // times as wide at half the star's alpha.
        float r = 5.0f + 12.0f * p.size;
        Color c = WithAlpha(color, color.a * (0.4f + 0.6f * p.shade));
        art.Fill(Shape::Circle(p.at, r * 1.6f), Paint::Radial(p.at, r * 1.6f, Gradient{{0.0f, WithAlpha(c, c.a * 0.5f)}, {1.0f, WithAlpha(c, 0.0f)}}),
                 BlendMode::Add);
        art.Fill(Shape::Star(p.at, r, r * 0.2f, 4), c, BlendMode::Add);
    }
}

void Collect(Canvas& art, uint32_t seed) {
    // Festive: warm light pouring down from the top and golden sparkles everywhere.
    art.Fill(WholeCanvas(), Paint::Linear({0, 0}, {0, kH}, Gradient{{0.0f, Color{1.0f, 0.85f, 0.4f, 0.35f}}, {0.6f, Color{1.0f, 0.8f, 0.4f, 0.08f}},
                                                                   {1.0f, Color{1.0f, 0.7f, 0.3f, 0.2f}}}));
    art.Fill(WholeCanvas(), Paint::Radial({kW * 0.5f, 0}, 900, Gradient{{0.0f, Color{1.0f, 0.95f, 0.7f, 0.3f}}, {1.0f, Color{1.0f, 0.9f, 0.6f, 0.0f}}}),
             BlendMode::Add);
    Sparkles(art, seed, 46, Color{1.0f, 0.88f, 0.45f, 0.85f});
}

// The blur has to come first: done later, it would also smear the bubbles, which should stay crisp
// in front of the soft scene.
void Help(Canvas& art, uint32_t seed) {
    // Calm: the scene out of focus behind a pale veil, a few soft bubbles drifting.
    art = art.Blurred(14);
    art.Fill(WholeCanvas(), Color{1.0f, 1.0f, 1.0f, 0.32f});
    for (const ScatterPoint& p : Scatter(seed, 12, kW, kH)) {
        float r = 30.0f + 50.0f * p.size;
        art.Fill(Shape::Ring(p.at, r, 3.0f), Color{1, 1, 1, 0.25f + 0.2f * p.shade});
        art.Fill(Shape::Circle({p.at.x - r * 0.4f, p.at.y - r * 0.4f}, r * 0.14f), Color{1, 1, 1, 0.35f});
    }
}

// Both darkening layers go on before the rays, glow and sparkles; in the other order they would
// dim the added light as well.
void Chest(Canvas& art, uint32_t seed) {
    // Dusk: deep blue-violet dimming, darker at the edges, treasure light in the middle.
    art.Fill(WholeCanvas(), Color{0.35f, 0.3f, 0.6f, 0.55f}, BlendMode::Multiply);
    art.Fill(WholeCanvas(), Paint::Radial({kW * 0.5f, kH * 0.55f}, {kW * 0.9f, kH * 0.7f},
                                          Gradient{{0.0f, Color{0, 0, 0, 0.0f}}, {0.6f, Color{0, 0, 0.05f, 0.15f}}, {1.0f, Color{0, 0, 0.05f, 0.6f}}}));
    const Vector2 glow{kW * 0.5f, kH * 0.58f};
    // Soft rays fanning upwards from the treasure, fading with distance (one pass).
    art.Fill(WholeCanvas(), Paint::Custom([glow](Vector2 p) {
                 Vector2 d = p - glow;
                 // Straight up gives -90 from atan2, as y grows downwards, so adding 90 makes it 0
                 // and the sides 90. The jump in angle at the left falls where the up factor below
                 // is already zero, so no seam shows.
                 float deg = std::atan2(d.y, d.x) * engine::math::kRad2Deg + 90.0f;
                 // The cosine repeats 21 times in a full turn, one ray about every 17 degrees, and
                 // squaring it below narrows the rays. Straight up at 450 pixels, ray and up are 1
                 // and fade is 0.5, so the alpha is 0.1.
                 float ray = 0.5f + 0.5f * std::cos(deg * engine::math::kDeg2Rad * 21.0f);
                 float up = std::clamp(1.0f - std::fabs(deg) / 80.0f, 0.0f, 1.0f);
                 float fade = std::clamp(1.0f - d.Length() / 900.0f, 0.0f, 1.0f);
                 return Color{1.0f, 0.85f, 0.45f, 0.2f * ray * ray * up * fade};
             }),
             BlendMode::Add);
    art.Fill(Shape::Circle(glow, 420), Paint::Radial(glow, 420, Gradient{{0.0f, Color{1.0f, 0.9f, 0.5f, 0.5f}}, {1.0f, Color{1.0f, 0.7f, 0.2f, 0.0f}}}),
             BlendMode::Add);
    Sparkles(art, seed, 26, Color{1.0f, 0.9f, 0.55f, 0.7f});
}

struct ThemeName {
    BackgroundArt::Theme theme;
    const char* folder;
};

}  // namespace

Canvas ThemeBackgroundArt::Background(BackgroundArt::Theme theme, Mood mood) {
    Canvas art = BackgroundArt::Background(theme);
    ApplyMood(art, theme, mood);
    return art;
}

void ThemeBackgroundArt::ApplyMood(Canvas& art, BackgroundArt::Theme theme, Mood mood) {
    // Steps of ten leave room for the mood offsets: theme value 2 gives 120 and its moods 121 to
    // 123. Renumbering the themes would therefore rearrange their sparkles and bubbles.
    uint32_t seed = 100u + 10u * static_cast<uint32_t>(theme);
    switch (mood) {
        case Mood::Collect: Collect(art, seed + 1); break;
        case Mood::Help: Help(art, seed + 2); break;
        case Mood::Chest: Chest(art, seed + 3); break;
    }
}

void ThemeBackgroundArt::Generate(SpriteOutput& themes) {
    using Theme = BackgroundArt::Theme;
    struct MoodName {
        Mood mood;
        const char* name;
    };
    for (ThemeName t : {ThemeName{Theme::Beach, "BG/BG_Beach"}, ThemeName{Theme::Forest, "BG/BG_Forest"}, ThemeName{Theme::Princess, "BG/BG_Princess"},
                        ThemeName{Theme::Waterfall, "BG/BG_Waterfall"}, ThemeName{Theme::Witch, "BG/BG_Witch"}}) {
        const Canvas base = BackgroundArt::Background(t.theme);
        for (MoodName m : {MoodName{Mood::Collect, "BG_collect"}, MoodName{Mood::Help, "BG_help"}, MoodName{Mood::Chest, "BG_chest"}}) {
            SpriteInfo info;
            // The same three names return for every theme; the folder keeps the paths distinct, as
            // SpriteOutput::Add requires.
            info.name = m.name;
            info.folder = t.folder;
            info.pixelsPerUnit = BackgroundArt::kPixelsPerUnit;
            // Every mood needs a fresh copy, because ApplyMood paints in place and the moods would
            // otherwise pile up on one another.
            Canvas art = base;
            ApplyMood(art, t.theme, m.mood);
            themes.Add(info, art);
        }
    }
}

}  // namespace artgen
