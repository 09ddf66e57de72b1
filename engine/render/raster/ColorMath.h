#pragma once
#include <cstdint>

#include "engine/core/Vector.h"

namespace engine::raster {

// Colour helpers for artwork. Colours are straight (not premultiplied) alpha.
Color Rgb(uint32_t hex, float alpha = 1.0f);  // 0xRRGGBB
Color Mix(Color a, Color b, float t);
Color Lighten(Color c, float amount);  // towards white, alpha kept
Color Darken(Color c, float amount);   // towards black, alpha kept
Color WithAlpha(Color c, float alpha);
Color FromHsv(float hueDegrees, float saturation, float value, float alpha = 1.0f);
// Perceived brightness (Rec. 601 weights), 0..1.
float Luma(Color c);

}  // namespace engine::raster
