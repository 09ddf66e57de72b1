#pragma once
#include "engine/core/Vector.h"
#include "engine/render/raster/Paint.h"

namespace engine::raster {

// How a glossy ball reflects light. The light direction points from the ball
// towards the light, in image axes (x right, y down, z out of the picture).
struct SphereLook {
    Color base{1, 0, 0, 1};
    Vector3 light{-0.45f, -0.6f, 0.66f};
    float ambient = 0.22f;     // light that reaches the side turned away
    float diffuse = 0.90f;     // strength of the lit side
    float specular = 0.55f;    // peak of the shiny highlight (white added)
    float shininess = 36.0f;   // larger: smaller, sharper highlight
    float rimDarken = 0.35f;   // darkening where the surface turns away from the viewer
    float bounce = 0.30f;      // light bounced back onto the lower edge
    float opacity = 1.0f;      // glass balls use less than 1
    // Colour of the unlit side. Transparent means "the body colour, much darker";
    // a warmer or shifted tint keeps light colours (yellow) from turning muddy.
    Color shadow{0, 0, 0, 0};
};

// Colours a disc as a lit sphere: diffuse shading, darker rim, bounce light on the
// shadowed edge and a specular highlight. Outside the disc it returns the rim colour,
// so anti-aliased edge pixels keep the ball's colour.
class SphereShader {
public:
    SphereShader(Vector2 centre, float radius, SphereLook look);

    // Surface normal at a picture point (clamped to the rim outside the disc).
    Vector3 NormalAt(Vector2 p) const;
    Color At(Vector2 p) const { return Shade(p, look_.base); }
    // Same lighting with another body colour at this point (multi-coloured balls).
    Color Shade(Vector2 p, Color base) const;
    Paint AsPaint() const;

private:
    Vector2 centre_;
    float radius_;
    SphereLook look_;
    Vector3 light_;
    Vector3 halfway_;
};

}  // namespace engine::raster
