/*
 * Small stateless functions that build and adjust straight-alpha colours, with the lighten and
 * darken helpers resting on the plain channel mix.
 */
#include "engine/render/raster/ColorMath.h"

#include <cmath>

namespace engine::raster {

Color Rgb(uint32_t hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

Color Mix(Color a, Color b, float t) {
    return {math::Lerp(a.r, b.r, t), math::Lerp(a.g, b.g, t), math::Lerp(a.b, b.b, t), math::Lerp(a.a, b.a, t)};
}

Color Lighten(Color c, float amount) {
    // Taking over c's alpha makes Mix leave the alpha as it was.
    Color white{1, 1, 1, c.a};
    return Mix(c, white, amount);
}

Color Darken(Color c, float amount) {
    Color black{0, 0, 0, c.a};
    return Mix(c, black, amount);
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Color FromHsv(float hueDegrees, float saturation, float value, float alpha) {
    float h = std::fmod(hueDegrees, 360.0f);
    // fmod keeps the sign, so -30 becomes 330 here.
    if (h < 0) h += 360.0f;
    float c = value * saturation;
    // At hue 30 this is c * (1 - |0.5 - 1|), half of c, so sector 0 yields an orange.
    float x = c * (1.0f - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1.0f));
    float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h / 60.0f)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        // Sector 5, and also 6 when a tiny negative hue rounds up to 360; x is 0 then, giving red.
        default: r = c; b = x; break;
    }
    return {r + m, g + m, b + m, alpha};
}

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace engine::raster
