/*
 * Draws four small pictures for effects on 64 by 64 canvases and hands them to the sprite output.
 * Spark, Glow and Shade are pure white, with any shape carried by alpha alone, so a tint can give
 * them any colour. NoMatch brings its own red and dark red.
 */
#include "tools/artgen/EffectArt.h"

namespace artgen {

namespace {
constexpr int kParticleSize = 64;
// Has to stay half of kParticleSize, or every centred picture shifts.
constexpr Vector2 kParticleCentre{32, 32};
}  // namespace

Canvas EffectArt::Spark() {
    Canvas art(kParticleSize, kParticleSize);
    const Vector2 c = kParticleCentre;
    // The halo reaches zero alpha at radius 30, 2 short of the canvas edge, so it is never cut
    // off.
    art.Fill(Shape::Circle(c, 30), Paint::Radial(c, 30, Gradient{{0.0f, Color{1, 1, 1, 0.6f}}, {1.0f, Color{1, 1, 1, 0.0f}}}));
    art.Fill(Shape::Star(c, 30, 4, 4), Paint::Radial(c, 30, Gradient{{0.0f, Color::White()}, {1.0f, Color{1, 1, 1, 0.2f}}}));
    // Turned by 45 degrees, so its shorter points fall between those of the big star.
    art.Fill(Shape::Star(c, 16, 3, 4, 45), Color{1, 1, 1, 0.6f});
    art.Fill(Shape::Circle(c, 5), Color::White());
    return art;
}

Canvas EffectArt::Glow() {
    Canvas art(kParticleSize, kParticleSize);
    const Vector2 c = kParticleCentre;
    // Alpha drops to 0.6 within about 11 pixels of the centre and then fades slowly, giving a
    // bright core with a wide soft edge.
    art.Fill(Shape::Circle(c, 31), Paint::Radial(c, 31,
                                                 Gradient{{0.0f, Color::White()}, {0.35f, Color{1, 1, 1, 0.6f}},
                                                          {1.0f, Color{1, 1, 1, 0.0f}}}));
    return art;
}

Canvas EffectArt::NoMatch() {
    // A shot that matched nothing: a red ring crossed out, readable over any colour.
    Canvas art(kParticleSize, kParticleSize);
    const Vector2 c = kParticleCentre;
    const Color dark{0.35f, 0.02f, 0.02f, 0.9f};
    const Color red{1.0f, 0.22f, 0.18f, 1.0f};
    // All dark strokes come before any red one. Outlining each part in turn would draw dark lines
    // across the red where the parts meet.
    art.Fill(Shape::Ring(c, 27, 8), dark);
    art.Fill(Shape::Segment({17, 17}, {47, 47}, 10), dark);
    art.Fill(Shape::Segment({47, 17}, {17, 47}, 10), dark);
    art.Fill(Shape::Ring(c, 27, 5), red);
    art.Fill(Shape::Segment({18, 18}, {46, 46}, 6), red);
    art.Fill(Shape::Segment({46, 18}, {18, 46}, 6), red);
    return art;
}

Canvas EffectArt::Shade() {
    // The board's darkening: a plain white square, tinted and stretched over the view.
    Canvas art(kParticleSize, kParticleSize);
    // Fills the canvas to its edges with square corners; a clear margin would show once the
    // picture is stretched.
    art.Fill(Shape::RoundedRect(Rect{0, 0, kParticleSize, kParticleSize}, 0), Color::White());
    return art;
}

void EffectArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("particle_spark", "Effects"), Spark());
    out.Add(CellSprite("particle_glow", "Effects"), Glow());
    out.Add(CellSprite("no_match", "Effects"), NoMatch());
    out.Add(CellSprite("shade", "Effects"), Shade());
}

}  // namespace artgen
