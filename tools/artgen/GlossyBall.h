#pragma once
#include "engine/render/raster/SphereShader.h"
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The shared look of every ball in the game: a lit sphere, a thin darker rim that
// keeps it readable on any background, a soft window-shaped highlight and a sharp glint.
class GlossyBall {
public:
    GlossyBall(Vector2 centre, float radius, Color base);

    engine::raster::SphereLook& Look() { return look_; }
    engine::raster::SphereShader Shader() const { return {centre_, radius_, look_}; }
    Shape Disc() const { return Shape::Circle(centre_, radius_); }

    // Body, rim and highlights in one go.
    void Paint(Canvas& canvas) const;
    void PaintBody(Canvas& canvas) const;
    void PaintRim(Canvas& canvas, float strength = 0.55f) const;
    void PaintHighlights(Canvas& canvas, float strength = 1.0f) const;

private:
    Vector2 centre_;
    float radius_;
    Color base_;
    engine::raster::SphereLook look_;
};

}  // namespace artgen
