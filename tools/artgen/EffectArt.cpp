#include "tools/artgen/EffectArt.h"

namespace artgen {

namespace {
constexpr int kParticleSize = 64;
constexpr Vector2 kParticleCentre{32, 32};
}  // namespace

Canvas EffectArt::Spark() {
    Canvas art(kParticleSize, kParticleSize);
    const Vector2 c = kParticleCentre;
    art.Fill(Shape::Circle(c, 30), Paint::Radial(c, 30, Gradient{{0.0f, Color{1, 1, 1, 0.6f}}, {1.0f, Color{1, 1, 1, 0.0f}}}));
    art.Fill(Shape::Star(c, 30, 4, 4), Paint::Radial(c, 30, Gradient{{0.0f, Color::White()}, {1.0f, Color{1, 1, 1, 0.2f}}}));
    art.Fill(Shape::Star(c, 16, 3, 4, 45), Color{1, 1, 1, 0.6f});
    art.Fill(Shape::Circle(c, 5), Color::White());
    return art;
}

Canvas EffectArt::Glow() {
    Canvas art(kParticleSize, kParticleSize);
    const Vector2 c = kParticleCentre;
    art.Fill(Shape::Circle(c, 31), Paint::Radial(c, 31,
                                                 Gradient{{0.0f, Color::White()}, {0.35f, Color{1, 1, 1, 0.6f}},
                                                          {1.0f, Color{1, 1, 1, 0.0f}}}));
    return art;
}

void EffectArt::Generate(SpriteOutput& out) {
    out.Add(CellSprite("particle_spark", "Effects"), Spark());
    out.Add(CellSprite("particle_glow", "Effects"), Glow());
}

}  // namespace artgen
