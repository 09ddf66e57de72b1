/*
 * Lights a disc as if it were a sphere seen straight on. Shade derives a normal from the position,
 * turns the light into a blend between dark, body and white, then adds bounce light and highlight
 * in that order. The constructor normalizes the light and halfway vectors once, and the dot
 * products rely on it.
 */
#include "engine/render/raster/SphereShader.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {
namespace {

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

float Smoothstep(float edge0, float edge1, float x) {
    float t = math::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

}  // namespace

// The viewer looks along z, so the halfway vector lies between the light and (0,0,1). The radius
// must not be 0, since NormalAt divides by it.
SphereShader::SphereShader(Vector2 centre, float radius, SphereLook look)
    : centre_(centre), radius_(radius), look_(look), light_(look.light.Normalized()),
      halfway_((look.light.Normalized() + Vector3{0, 0, 1}).Normalized()) {}

Vector3 SphereShader::NormalAt(Vector2 p) const {
    float x = (p.x - centre_.x) / radius_;
    float y = (p.y - centre_.y) / radius_;
    float lengthSq = x * x + y * y;
    // Outside the disc the square root would get a negative number, so the normal is flattened
    // onto the rim with z = 0. Inside, x = 0.6 and y = 0 give z = 0.8.
    if (lengthSq >= 1.0f) {
        float len = std::sqrt(lengthSq);
        return {x / len, y / len, 0.0f};
    }
    return {x, y, std::sqrt(1.0f - lengthSq)};
}

Color SphereShader::Shade(Vector2 p, Color base) const {
    Vector3 n = NormalAt(p);
    float lambert = std::max(0.0f, Dot(n, light_));
    float shade = look_.ambient + look_.diffuse * lambert;

    // Rim: the surface grazing the view direction reflects less of the body colour.
    float facing = n.z;
    // Nothing at the centre, where facing is 1, and the full rimDarken at the edge: 0.35 leaves
    // 65% of the shade.
    float rim = std::pow(1.0f - facing, 2.5f) * look_.rimDarken;
    shade *= 1.0f - rim;

    Color dark = look_.shadow.a > 0 ? look_.shadow : Color{base.r * 0.2f, base.g * 0.2f, base.b * 0.2f, 1.0f};
    Color c;
    if (shade <= 1.0f) {
        float t = std::max(shade, 0.0f);
        c = {dark.r + (base.r - dark.r) * t, dark.g + (base.g - dark.g) * t, dark.b + (base.b - dark.b) * t, 1.0f};
    } else {
        // Shade above 1 blends towards white: the default 0.22 + 0.90 under full light, before the
        // rim factor, gives 1.12, or 12% white.
        float t = std::min(shade - 1.0f, 1.0f);
        c = {base.r + (1.0f - base.r) * t, base.g + (1.0f - base.g) * t, base.b + (1.0f - base.b) * t, 1.0f};
    }
    c.a = base.a * look_.opacity;

    // Bounce light: a soft, lighter band on the edge facing away from the light.
    float away = std::max(0.0f, -Dot(Vector3{n.x, n.y, 0.0f}, Vector3{light_.x, light_.y, 0.0f}.Normalized()));
    // The two smoothsteps form a band that rises from 0.55, is full between 0.95 and 0.97 and
    // fades out again at the very rim.
    float bounce = look_.bounce * away * Smoothstep(0.55f, 0.95f, 1.0f - facing) * (1.0f - Smoothstep(0.97f, 1.0f, 1.0f - facing));
    c.r += (std::min(1.0f, base.r * 1.3f + 0.15f) - c.r) * bounce;
    c.g += (std::min(1.0f, base.g * 1.3f + 0.15f) - c.g) * bounce;
    c.b += (std::min(1.0f, base.b * 1.3f + 0.15f) - c.b) * bounce;

    float spec = look_.specular * std::pow(std::max(0.0f, Dot(n, halfway_)), look_.shininess);
    c.r = math::Clamp01(c.r + spec);
    c.g = math::Clamp01(c.g + spec);
    c.b = math::Clamp01(c.b + spec);
    // A highlight on glass is opaque even where the glass is not.
    c.a = math::Clamp01(c.a + spec * (1.0f - c.a));
    return c;
}

Paint SphereShader::AsPaint() const {
    // The closure holds its own copy, so the paint may outlive this shader.
    SphereShader copy = *this;
    return Paint::Custom([copy](Vector2 p) { return copy.At(p); });
}

}  // namespace engine::raster
